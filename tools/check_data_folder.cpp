// check_data_folder: checks a data folder's records, attack table and files, and what they
// say, and lists every problem found.
//
//   check_data_folder <data folder>
//
// Exits with 0 when the folder is sound, 1 when it has problems.

#include <QGuiApplication>

#include <iostream>

#include "data/Windows1252.h"
#include "tools/DataFolderCheck.h"
#include "tools/GridTextWidth.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: check_data_folder <data folder>\n";
        return 2;
    }
    // Text widths need fonts, and so an application; the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::vector<std::string> problems = CheckDataFolder(argv[1], AttackGridTextWidth());
    for (const std::string& problem : problems) {
        std::cout << Win1252ToUtf8(problem) << '\n';
    }
    std::cout << (problems.empty() ? "data folder is sound\n" : "");
    return problems.empty() ? 0 : 1;
}
