// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "commandline.h"
#include "displayguard.h"
#include "drawseed.h"
#include "mainwindow.h"
#include "programicon.h"
#include "qttranslations.h"
#include "quitwhenshown.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Before the application object, which needs a display.
    const CommandLine commandLine(CommandLine::arguments(argc, argv));
    if (!commandLine.opensWindow())
        return commandLine.answer();
    setDrawSeed(commandLine.seed());
    // Where Qt can open no window, one line says so instead of Qt's abort.
    DisplayGuard noDisplay(commandLine.speaksRussian());

    // On a dense screen the form's fixed pixel boxes grow with its fonts;
    // without it, fonts sized in points outgrow the boxes and are cut. Qt 6
    // always scales, but by a screen's fractional factor unless told to round
    // it as Qt 5 does, which would lay the boxes out differently.
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
#endif
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    noDisplay.release();
    QApplication::setWindowIcon(programIcon());
    // Without Qt's translations installed its texts stay English; the
    // window works all the same.
    installQtTranslations(application);
    MainWindow window;
    window.show();
    QuitWhenShown::installIfAsked(&window);
    return application.exec();
}
