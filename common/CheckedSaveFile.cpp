/*
 * Adds to the whole-file replacement an error text that names the file, and runs its steps as one
 * call.
 */
#include "common/CheckedSaveFile.h"

#include <QFile>

TCheckedSaveFile::TCheckedSaveFile(const QString& path, TLockedFolder lockedFolder)
    : Path(path), File(QFile::encodeName(path).toStdString(), lockedFolder) {}

bool TCheckedSaveFile::Checked(bool done) {
    // The first failure's text is kept over later ones.
    if (!done && Error.isEmpty()) {
        Error = "Cannot write \"" + Path + "\": " + QString::fromStdString(File.ErrorText());
    }
    return done;
}

bool SaveWholeFile(const QString& path, const QByteArray& bytes, QString& error,
                   TLockedFolder lockedFolder) {
    TCheckedSaveFile file(path, lockedFolder);
    // A failed step stops the chain, so Commit is never reached after a failed write.
    const bool saved = file.Open() && file.Write(bytes) && file.Commit();
    error = file.ErrorText();
    return saved;
}
