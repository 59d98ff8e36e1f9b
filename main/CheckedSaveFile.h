#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// A file that is replaced whole or not at all. The new content goes to a temporary file of
// the same folder, which takes the file's place only when every byte of it was written;
// any failure keeps the old file as it was. A file that exists is replaced only when it is
// a regular file: a symbolic link, a pipe, a device or a folder of that name is refused
// without following it, and nothing is written.
class TCheckedSaveFile {
  public:
    explicit TCheckedSaveFile(const QString& path);

    bool Open();
    bool Write(const QByteArray& bytes);
    // Puts the new file in place of the old one; false, with the old file kept, when any
    // byte of it could not be written.
    bool Commit();

    // Why the file could not be written, naming it; empty while nothing failed.
    const QString& ErrorText() const { return Error; }

  private:
    bool Fail(const QString& why);

    QString Path;
    QSaveFile File;
    QString Error;
};

// Replaces the file with the bytes through TCheckedSaveFile. False, with error set, when
// it could not be done.
bool SaveWholeFile(const QString& path, const QByteArray& bytes, QString& error);
