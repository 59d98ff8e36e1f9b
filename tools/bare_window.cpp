// The yardstick of the program's start-up cost: a window of the main window's size with one
// line of text in the program's own font in its middle, linked with the same Qt modules, that
// writes its picture the same way and exits. Any window that shows text pays for the font
// configuration, a first font and its shaping; the yardstick pays for them too.
//   bare_window --screenshot FILE.png

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include "app/CommandLine.h"
#include "app/ScreenshotCommand.h"
#include "widgets/ControlPlacement.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QWidget window;
    window.setFixedSize(620, 430);
    QLabel line(QStringLiteral("The PC Faunalog"), &window);
    line.setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    line.setAlignment(Qt::AlignCenter);
    line.setGeometry(window.rect());
    ScreenshotWhenPainted(window, ReadCommandLine(QApplication::arguments()).File);
    window.show();
    return QApplication::exec();
}
