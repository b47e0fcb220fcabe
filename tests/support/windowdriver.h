// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef WINDOWDRIVER_H
#define WINDOWDRIVER_H

#include <QString>
#include <QWidget>

#include <cstdint>
#include <initializer_list>

QT_BEGIN_NAMESPACE
class QLineEdit;
QT_END_NAMESPACE

// Drives a window as a student does, through its widgets' object names:
// keystrokes into the entries, pastes, clicks on the buttons and the tab bar.
class WindowDriver
{
public:
    explicit WindowDriver(QWidget *window = nullptr) : driven(window) { }

    void setWindow(QWidget *window) { driven = window; }

    // A missing widget is a broken test, not a failed one.
    template <typename T>
    T *widget(const char *name) const
    {
        T *found = driven->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }
    QLineEdit *entry(const char *name) const;
    QString text(const char *label) const;

    void type(const char *name, const QString &keys);
    void paste(const char *name, const QString &text);
    void clear(const char *name);
    void retype(const char *name, const QString &keys);
    void click(const char *button);
    void showTab(int index);

    // Presses that draw what a test asks for: a press while no key exists
    // seeds the generator itself, so one goes first; after it, seeding
    // decides what the next press draws under the key n.
    void generateKey(int32_t n, std::initializer_list<int32_t> draws);
    void generateK(int32_t n, int32_t k);
    // The student guide's road up to the decryption: p = 7, q = 11, the
    // draws g = 2 and k = 3, M = 5 and its cipher text 167 received.
    void walkGuideRoad();

private:
    QWidget *driven;
};

#endif // WINDOWDRIVER_H
