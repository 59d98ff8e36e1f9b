// The paths of the data folder's files. The input is typed into the number box, which names
// the picture and the cry of the shown creature, and is also taken as a file name of the data
// folder with backslashes. Each part of a name is looked up in a scratch data folder whose
// entries differ from the program's names in the case of their letters. A picture or a cry
// never lies outside the folder, and every part of a path is the name asked for or an entry of
// the folder that differs from it only in letter case.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/DataFolder.h"
#include "fuzz/FuzzCheck.h"

namespace fs = std::filesystem;

namespace {

// The scratch data folder, made once and removed when the run ends.
struct TScratchFolder {
    std::string Path;

    TScratchFolder() {
        const char* temporary = std::getenv("TMPDIR");
        Path = std::string(temporary && *temporary ? temporary : "/tmp") + "/DataFolderXXXXXX";
        Require(mkdtemp(Path.data()) != nullptr, "a scratch data folder can be made");
        for (const char* entry :
             {"data.jld", "CONFIG.JLC", "AttackData.txt", "Eye.bmp", "eye.BMP", "ball.bmp",
              "MailTh~1.url", "images/007.jpg", "images/025.JPG", "Images/150.jpg",
              "sounds/025.wav", "SOUNDS/007.Wav", "\xc9t\xe9", "a..b"}) {
            const fs::path path = fs::path(Path) / entry;
            fs::create_directories(path.parent_path());
            Require(std::ofstream(path).good(), "a scratch file can be made");
        }
    }
    ~TScratchFolder() { fs::remove_all(Path); }
};

const std::string& Folder() {
    static const TScratchFolder folder;
    return folder.Path;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 'a' - 'A') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

std::vector<std::string> Parts(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t begin = 0;
    while (begin <= text.size()) {
        const size_t end = std::min(text.find(separator, begin), text.size());
        if (end > begin) {
            parts.emplace_back(text.substr(begin, end - begin));
        }
        begin = end + 1;
    }
    return parts;
}

bool Exists(const fs::path& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

// Whether the path, read as it stands, names the folder or something in it.
bool Inside(const std::string& path) {
    const fs::path relative = fs::path(path).lexically_normal().lexically_relative(Folder());
    return !relative.empty() && *relative.begin() != "..";
}

// The path of a name is the folder, then for each part of the name the part itself when the
// folder so far holds an entry of that name or none that differs in letter case only, and
// otherwise such an entry. A path whose parts are plain names stays in the folder.
std::string CheckPath(std::string_view backslashName) {
    const std::string path = DataFilePath(Folder(), backslashName);
    Require(path.starts_with(Folder()), "a path begins with the data folder");
    std::string_view rest = std::string_view(path).substr(Folder().size());
    fs::path sofar = Folder();
    bool plain = true;
    for (const std::string& part : Parts(backslashName, '\\')) {
        Require(rest.starts_with('/'), "each part follows a separator");
        const std::string found(rest.substr(1, part.size()));
        rest.remove_prefix(1 + found.size());
        Require(SameIgnoringCase(found, part), "a part is the name asked for, but for letter case");
        if (found != part) {
            Require(!Exists(sofar / part) && Exists(sofar / found),
                    "another spelling is taken only when it exists and the asked one does not");
        }
        plain = plain && part != "." && part != ".." && part.find('/') == std::string::npos;
        sofar /= found;
    }
    Require(rest.empty(), "a path holds nothing but the parts asked for");
    Require(!plain || Inside(path), "a path of plain names stays in the data folder");
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = AsText(data, size);
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    for (const TCreatureFile file : {TCreatureFile::Picture, TCreatureFile::Cry}) {
        const std::string name = CreatureFileName(file, text);
        if (!digits) {
            Require(name.empty(), "only a number in digits names a picture or a cry");
            continue;
        }
        const bool picture = file == TCreatureFile::Picture;
        Require(name == (picture ? "\\Images\\" : "\\Sounds\\") + std::string(text) +
                            (picture ? ".JPG" : ".WAV"),
                "a number names its picture and cry");
        const std::string path = CheckPath(name);
        Require(Inside(path) && Parts(path.substr(Folder().size()), '/').size() == 2,
                "a picture or a cry lies in its folder of the data folder");
    }
    CheckPath(text);
    return 0;
}
