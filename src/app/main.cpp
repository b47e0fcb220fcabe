// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "applicationattributes.h"
#include "commandline.h"
#include "displayguard.h"
#include "drawseed.h"
#include "language.h"
#include "mainwindow.h"
#include "programfont.h"
#include "programicon.h"
#include "quitwhenshown.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Before the application object, which needs a display.
    CommandLine commandLine(CommandLine::arguments(argc, argv));
    if (commandLine.writesClassFiles()) {
        // The PDFs need fonts but no window, nor a display: a teacher may
        // make a class's files over ssh.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const PrivateRuntimeFolder runtime;
        QApplication application(argc, argv);
        useLanguage(commandLine.language());
        useProgramFont();
        return commandLine.writeClassFiles();
    }
    if (!commandLine.opensWindow())
        return commandLine.answer();
    setDrawSeed(commandLine.seed());
    // Where Qt can open no window, one line says so instead of Qt's abort.
    DisplayGuard noDisplay(commandLine.speaksRussian());

    setApplicationAttributes();
    QApplication application(argc, argv);
    noDisplay.release();
    QApplication::setWindowIcon(programIcon());
    useLanguage(commandLine.language());
    MainWindow window;
    if (const std::optional<ClassVariant> variant = commandLine.variant())
        window.openVariant(*variant);
    window.show();
    QuitWhenShown::installIfAsked(&window);
    return application.exec();
}
