#pragma once

#include <QString>
#include <string>

// A file that lives in memory only, so that a printout made into it cannot be cut short by a
// full disk. The printer writes it by its name.
class TMemoryFile {
  public:
    TMemoryFile();
    ~TMemoryFile();
    TMemoryFile(const TMemoryFile&) = delete;
    TMemoryFile& operator=(const TMemoryFile&) = delete;

    // False when the file could not be made; errno says why.
    bool IsOpen() const { return Descriptor >= 0; }
    QString Name() const;
    std::string Contents() const;

  private:
    int Descriptor;
};

// A whole PDF document ends with its end-of-file mark, perhaps followed by a line break.
bool IsWholePdf(const std::string& bytes);
