// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef ANNOUNCER_H
#define ANNOUNCER_H

#include <QWidget>

// Says a line to a screen reader without moving the focus: a verdict, a
// refusal, the numbers a button has just drawn. Qt 5 and Qt 6.4 have no call
// for that on Linux, and a reader speaks a changed name or description only
// of the object that has the focus; what Orca and other AT-SPI readers do
// speak is a notification that appears. This is one, with no size, that
// appears again for every line. Lines said in one turn of the event loop are
// said together, as one: a reader cuts a line short when the next comes.
class Announcer : public QWidget
{
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &line);
signals:
    // Each line as a reader hears it.
    void announced(const QString &line);

protected:
    void changeEvent(QEvent *event) override;

private:
    void sayPending();

    QStringList pending;
};

#endif // ANNOUNCER_H
