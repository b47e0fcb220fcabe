// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "displayguard.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

// Qt's failure is caught as it happens rather than foreseen by checking
// DISPLAY and the sockets first: Qt picks its platforms by its version, the
// session and the environment, and a display can fail it in more ways than a
// check could copy (a refused X authorisation, a missing plugin or library,
// a remote display over ssh). Whatever Qt decides, the program agrees.

namespace {

const int noDisplayStatus = 1;

const char *orNull(const QByteArray &bytes)
{
    return bytes.isNull() ? nullptr : bytes.constData();
}

} // namespace

std::mutex DisplayGuard::mutex;
DisplayGuard *DisplayGuard::active = nullptr;
QtMessageHandler DisplayGuard::previous = nullptr;

DisplayGuard::DisplayGuard(bool russian)
    : russian(russian),
      // Someone looking into a plugin's failure wants all of Qt's words.
      holding(!qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS"))
{
    std::lock_guard<std::mutex> lock(mutex);
    active = this;
    previous = qInstallMessageHandler(handle);
}

DisplayGuard::~DisplayGuard()
{
    release();
}

void DisplayGuard::release()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (active != this)
        return;
    qInstallMessageHandler(previous);
    active = nullptr;
    for (const Message &message : std::as_const(held))
        passOn(message);
    held.clear();
}

// Qt gives up in one fatal message after the warnings of each platform it
// tried; that message speaks of platform plugins in every Qt since 5.0.
void DisplayGuard::handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    std::lock_guard<std::mutex> lock(mutex);
    DisplayGuard *guard = active;
    // A message of another thread that came in as the guard was released.
    if (!guard) {
        previous(type, context, text);
        return;
    }
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin")))
        guard->refuse();
    if (guard->holding && type != QtFatalMsg) {
        guard->held.append({ type, QByteArray(context.file), context.line,
                             QByteArray(context.function), QByteArray(context.category), text });
        return;
    }
    for (const Message &message : std::as_const(guard->held))
        passOn(message);
    guard->held.clear();
    previous(type, context, text);
}

void DisplayGuard::passOn(const Message &message)
{
    const QMessageLogContext context(orNull(message.file), message.line, orNull(message.function),
                                     orNull(message.category));
    previous(message.type, context, message.text);
}

// Not exit(): the application object is half built, and the destructors of
// Qt's globals would run into it.
void DisplayGuard::refuse() const
{
    const QByteArray line = (refusal() + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(line.constData(), 1, line.size(), stderr);
    std::fflush(stderr);
    std::_Exit(noDisplayStatus);
}

QString DisplayGuard::refusal() const
{
    const QString inEnglish = QStringLiteral(
            "No graphical display: Qt could not start %1 (%2, %3). Start the program "
            "in a desktop session, or with QT_QPA_PLATFORM=offscreen for scripts.");
    const QString inRussian =
            QStringLiteral("Нет графического дисплея: Qt не смог запустить %1 (%2, %3). "
                           "Запустите программу в графическом сеансе или, для сценариев, "
                           "с QT_QPA_PLATFORM=offscreen.");
    return (russian ? inRussian : inEnglish)
            .arg(platforms(), variable("DISPLAY"), variable("WAYLAND_DISPLAY"));
}

// The platforms that Qt's warnings name, in the order Qt tried them.
QString DisplayGuard::platforms() const
{
    static const QRegularExpression named(QStringLiteral("platform plugin \"([^\"]+)\""));
    QStringList names;
    for (const Message &message : held) {
        const QString name = named.match(message.text).captured(1);
        if (!name.isEmpty() && !names.contains(name))
            names.append(russian ? QStringLiteral("«%1»").arg(name)
                                 : QStringLiteral("'%1'").arg(name));
    }
    if (names.isEmpty()) {
        // Qt's warnings held back or worded otherwise: what it was told.
        const QString told = qEnvironmentVariable("QT_QPA_PLATFORM");
        if (told.isEmpty())
            return russian ? QStringLiteral("платформу по умолчанию")
                           : QStringLiteral("its default platform");
        names.append(russian ? QStringLiteral("«%1»").arg(told) : QStringLiteral("'%1'").arg(told));
    }
    if (names.size() == 1)
        return (russian ? QStringLiteral("платформу %1") : QStringLiteral("its platform %1"))
                .arg(names.first());
    return (russian ? QStringLiteral("платформы %1") : QStringLiteral("its platforms %1"))
            .arg(names.join(QLatin1String(", ")));
}

QString DisplayGuard::variable(const char *name) const
{
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        return QLatin1String(name)
                + (russian ? QStringLiteral(" не задана") : QStringLiteral(" is not set"));
    return QStringLiteral("%1=%2").arg(QLatin1String(name), value);
}
