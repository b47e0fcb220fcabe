#include "mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // On a dense screen the form's fixed pixel boxes grow with its fonts;
    // without it, fonts sized in points outgrow the boxes and are cut.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication application(argc, argv);
    MainWindow window;
    window.show();
    return application.exec();
}
