#pragma once

#include <QByteArray>
#include <QString>

#include "data/FileReplacement.h"

// A file that is replaced whole or not at all (TFileReplacement), named by a Qt text, whose
// error names the file.
class TCheckedSaveFile {
  public:
    explicit TCheckedSaveFile(const QString& path,
                              TLockedFolder lockedFolder = TLockedFolder::Refuse);

    bool Open() { return Checked(File.Open()); }
    bool Write(const QByteArray& bytes) {
        return Checked(File.Write({bytes.constData(), size_t(bytes.size())}));
    }
    // Puts the new file in place of the old one; false, with the old file kept, when any
    // byte of it could not be written.
    bool Commit() { return Checked(File.Commit()); }

    // Why the file could not be written, naming it; empty while nothing failed.
    const QString& ErrorText() const { return Error; }

  private:
    bool Checked(bool done);

    QString Path;
    TFileReplacement File;
    QString Error;
};

// Replaces the file with the bytes through TCheckedSaveFile. False, with error set, when
// it could not be done.
bool SaveWholeFile(const QString& path, const QByteArray& bytes, QString& error,
                   TLockedFolder lockedFolder = TLockedFolder::Refuse);
