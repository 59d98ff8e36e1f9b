#include "main/CheckedSaveFile.h"

#include "data/RegularFile.h"

TCheckedSaveFile::TCheckedSaveFile(const QString& path) : Path(path), File(path) {}

bool TCheckedSaveFile::Fail(const QString& why) {
    if (Error.isEmpty()) {
        Error = "Cannot write \"" + Path + "\": " + why;
    }
    File.cancelWriting();
    return false;
}

bool TCheckedSaveFile::Open() {
    if (!IsReplaceableFile(Path.toStdString())) {
        return Fail(QStringLiteral("it is not a regular file"));
    }
    // Unbuffered, every write reaches the file at once and reports its own failure. A
    // buffered file would write its last bytes only when committed, and QSaveFile commits
    // even when writing them fails, leaving a file cut short in place of the old one.
    return File.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || Fail(File.errorString());
}

bool TCheckedSaveFile::Write(const QByteArray& bytes) {
    // A write that stops short (the disk is full) is followed by one for the rest, which
    // fails with the reason.
    for (qsizetype done = 0; Error.isEmpty() && done < bytes.size();) {
        const qint64 written = File.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            return Fail(File.errorString());
        }
        done += written;
    }
    return Error.isEmpty();
}

bool TCheckedSaveFile::Commit() {
    return Error.isEmpty() && (File.commit() || Fail(File.errorString()));
}

bool SaveWholeFile(const QString& path, const QByteArray& bytes, QString& error) {
    TCheckedSaveFile file(path);
    const bool saved = file.Open() && file.Write(bytes) && file.Commit();
    error = file.ErrorText();
    return saved;
}
