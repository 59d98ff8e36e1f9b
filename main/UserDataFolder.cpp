#include "main/UserDataFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "data/DataFolder.h"

namespace fs = std::filesystem;

namespace {

class CopyFailure : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Check(const std::error_code& error, const std::string& action, const fs::path& path) {
    if (error) {
        throw CopyFailure(action + " \"" + path.string() + "\": " + error.message());
    }
}

fs::file_status EntryStatus(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored);
}

fs::path DataFileOf(const fs::path& folder) {
    return DataFilePath(folder.string(), "\\Data.JLD");
}

fs::path MakeTemporaryFolderBeside(const fs::path& folder) {
    std::string pattern =
        (folder.parent_path() / ("." + folder.filename().string() + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
        Check(std::error_code(errno, std::generic_category()), "cannot make a folder in",
              folder.parent_path());
    }
    return pattern;
}

// Copies the regular files and folders of from into the existing folder to; the user gets
// write access to the copied files.
void CopyFolder(const fs::path& from, const fs::path& to) {
    std::error_code listError;
    fs::directory_iterator entries(from, listError);
    for (; !listError && entries != fs::directory_iterator(); entries.increment(listError)) {
        const fs::path source = entries->path();
        const fs::path target = to / source.filename();
        const fs::file_status status = EntryStatus(source);
        std::error_code error;
        if (fs::is_directory(status)) {
            fs::create_directory(target, error);
            Check(error, "cannot make the folder", target);
            CopyFolder(source, target);
        } else if (fs::is_regular_file(status)) {
            fs::copy_file(source, target, error);
            Check(error, "cannot copy \"" + source.string() + "\" to", target);
            fs::permissions(target, fs::perms::owner_write, fs::perm_options::add, error);
            Check(error, "cannot make writable", target);
        }
    }
    Check(listError, "cannot read the folder", from);
}

// Moves the entries of copy that folder lacks into it, the data file last.
void MoveInto(const fs::path& copy, const fs::path& folder, const fs::path& dataFileName) {
    std::error_code listError;
    fs::directory_iterator entries(copy, listError);
    for (; !listError && entries != fs::directory_iterator(); entries.increment(listError)) {
        const fs::path name = entries->path().filename();
        if (name != dataFileName && !fs::exists(EntryStatus(folder / name))) {
            std::error_code error;
            fs::rename(entries->path(), folder / name, error);
            Check(error, "cannot move the copy to", folder / name);
        }
    }
    Check(listError, "cannot read the folder", copy);
    std::error_code error;
    fs::rename(copy / dataFileName, folder / dataFileName, error);
    Check(error, "cannot move the copy to", folder / dataFileName);
}

void MoveIntoPlace(const fs::path& copy, const fs::path& folder, const fs::path& dataFileName) {
    const fs::file_status status = EntryStatus(folder);
    if (!fs::exists(status)) {
        std::error_code error;
        fs::rename(copy, folder, error);
        Check(error, "cannot move the copy to", folder);
    } else if (fs::is_directory(status)) {
        MoveInto(copy, folder, dataFileName);
    } else {
        throw CopyFailure("\"" + folder.string() + "\" is not a folder");
    }
}

}  // namespace

std::string FillUserDataFolder(const fs::path& userFolder, const fs::path& installedFolder) {
    if (fs::exists(EntryStatus(DataFileOf(userFolder)))) {
        return {};
    }
    const fs::path installedDataFile = DataFileOf(installedFolder);
    if (!fs::is_regular_file(EntryStatus(installedDataFile))) {
        return "there is no data file \"" + installedDataFile.string() + "\" to copy";
    }
    fs::path copy;
    std::string failure;
    try {
        std::error_code error;
        fs::create_directories(userFolder.parent_path(), error);
        Check(error, "cannot make the folder", userFolder.parent_path());
        copy = MakeTemporaryFolderBeside(userFolder);
        CopyFolder(installedFolder, copy);
        MoveIntoPlace(copy, userFolder, installedDataFile.filename());
    } catch (const CopyFailure& copyFailure) {
        failure = copyFailure.what();
    }
    // After a failure the whole copy goes; after a merge, the entries the user had already.
    if (!copy.empty()) {
        std::error_code ignored;
        fs::remove_all(copy, ignored);
    }
    return failure;
}
