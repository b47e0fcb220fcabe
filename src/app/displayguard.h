// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef DISPLAYGUARD_H
#define DISPLAYGUARD_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <mutex>

class QMessageLogContext;

// Qt ends the process with abort() when none of its platforms will start,
// as on a machine without a display: a crash reporter records a crash, and
// the user reads Qt's advice to reinstall, which fixes nothing. While a
// guard lives, Qt's messages wait; should Qt give up, the guard says in one
// line that there is no display and how to start the program all the same,
// and the process ends with status 1. Once the application object stands,
// release() hands the waiting messages on as Qt would have written them.
class DisplayGuard
{
public:
    // The line is Russian or English, as the command line's language.
    explicit DisplayGuard(bool russian);
    ~DisplayGuard();

    void release();

private:
    struct Message
    {
        QtMsgType type;
        QByteArray file;
        int line;
        QByteArray function;
        QByteArray category;
        QString text;
    };

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);
    static void passOn(const Message &message);
    [[noreturn]] void refuse() const;
    QString refusal() const;
    QString platforms() const;
    QString variable(const char *name) const;

    // Qt's handler is a plain function, and may be called from Qt's threads.
    static std::mutex mutex;
    static DisplayGuard *active;
    static QtMessageHandler previous;
    bool russian;
    bool holding;
    QList<Message> held;
};

#endif // DISPLAYGUARD_H
