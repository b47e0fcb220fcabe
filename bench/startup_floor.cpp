// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "applicationattributes.h"
#include "programfont.h"
#include "quitwhenshown.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QMainWindow>

// The least that the program's start-up can cost: its form, its pictures and
// its carried fonts made the application's font, on the same high-DPI
// and drawing settings, with no command line, icon, translations, validators, shortcuts
// or accessible names. bench/measure-startup times the program against it.
int main(int argc, char *argv[])
{
    setApplicationAttributes();
    QApplication application(argc, argv);
    useProgramFont();
    QMainWindow window;
    Ui::MainWindowUi form;
    form.setupUi(&window);
    window.show();
    QuitWhenShown::installIfAsked(&window);
    return application.exec();
}
