// The yardstick of the program's start-up cost: an empty window of the main window's size,
// linked with the same Qt modules, that writes its picture the same way and exits.
//   bare_window --screenshot FILE.png

#include <QApplication>
#include <QWidget>

#include "app/CommandLine.h"
#include "app/ScreenshotCommand.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(620, 430);
    ScreenshotWhenPainted(window, ReadCommandLine(QApplication::arguments()).File);
    window.show();
    return QApplication::exec();
}
