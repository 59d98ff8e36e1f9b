/*
 * Builds the names of creature files and turns backslash names into real paths, matching each part
 * against what is on the disk.
 */
#include "data/DataFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "data/AsciiCase.h"

namespace fs = std::filesystem;

namespace {

// The entry of folder named part, exactly or else ignoring letter case.
std::string MatchEntry(const fs::path& folder, const std::string& part) {
    std::error_code error;
    if (fs::exists(folder / part, error)) {
        return part;
    }
    // A folder that cannot be read ends the loop through error, and the part then keeps its own
    // spelling.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (SameIgnoringCase(name, part)) {
            return name;
        }
    }
    return part;
}

}  // namespace

std::string DataFilePath(std::string_view location, std::string_view backslashName) {
    std::string path(location);
    // With an empty location the path built below begins at "/", so the lookup must start there
    // too.
    fs::path folder = location.empty() ? fs::path("/") : fs::path(location);
    size_t start = 0;
    while (start < backslashName.size()) {
        if (backslashName[start] == '\\') {
            ++start;
            continue;
        }
        const size_t end = std::min(backslashName.find('\\', start), backslashName.size());
        const std::string part =
            MatchEntry(folder, std::string(backslashName.substr(start, end - start)));
        path += '/';
        path += part;
        // Goes on with the spelling found, not the one asked for: if "Images" matched "images",
        // the picture is looked up inside "images".
        folder /= part;
        start = end;
    }
    return path;
}

std::string CreatureFileName(TCreatureFile file, std::string_view numberText) {
    const bool digits = !numberText.empty() && std::ranges::all_of(numberText, [](char c) {
        return c >= '0' && c <= '9';
    });
    if (!digits) {
        return {};
    }
    const bool picture = file == TCreatureFile::Picture;
    return (picture ? "\\Images\\" : "\\Sounds\\") + std::string(numberText) +
           (picture ? ".JPG" : ".WAV");
}
