// check_data_folder: checks a data folder's records, attack table and files, and lists
// every problem found.
//
//   check_data_folder <data folder>
//
// Exits with 0 when the folder is sound, 1 when it has problems.

#include <iostream>

#include "DataFolderCheck.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: check_data_folder <data folder>\n";
        return 2;
    }
    const std::vector<std::string> problems = CheckDataFolder(argv[1]);
    for (const std::string& problem : problems) {
        std::cout << problem << '\n';
    }
    std::cout << (problems.empty() ? "data folder is sound\n" : "");
    return problems.empty() ? 0 : 1;
}
