#include "commandline.h"
#include "mainwindow.h"
#include "programicon.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Before the application object, which needs a display.
    const CommandLine commandLine(CommandLine::arguments(argc, argv));
    if (!commandLine.opensWindow())
        return commandLine.answer();

    QApplication application(argc, argv);
    QApplication::setWindowIcon(programIcon());
    MainWindow window;
    window.show();
    return application.exec();
}
