/*
 * Keeps a printout in an anonymous memory file, reached by descriptor here and by path elsewhere,
 * and tests whether bytes end like a complete PDF.
 */
#include "common/PdfInMemory.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

TMemoryFile::TMemoryFile() : Descriptor(::memfd_create("pcfaunalog-printout", MFD_CLOEXEC)) {}

TMemoryFile::~TMemoryFile() {
    if (Descriptor >= 0) {
        ::close(Descriptor);
    }
}

QString TMemoryFile::Name() const {
    return QStringLiteral("/proc/self/fd/%1").arg(Descriptor);
}

std::string TMemoryFile::Contents() const {
    struct stat info {};
    if (::fstat(Descriptor, &info) != 0) {
        return {};
    }
    std::string bytes(static_cast<size_t>(info.st_size), '\0');
    // pread starts at offset 0 without moving the file position; the text is then cut to the bytes
    // really read.
    const ssize_t read = ::pread(Descriptor, bytes.data(), bytes.size(), 0);
    bytes.resize(read < 0 ? 0 : static_cast<size_t>(read));
    return bytes;
}

bool IsWholePdf(const std::string& bytes) {
    const size_t end = bytes.find_last_not_of("\r\n");
    // For "%%EOF\n", end is 4, so the comparison starts at 0; a smaller end could not hold the
    // five characters.
    return end != std::string::npos && end >= 4 && bytes.compare(end - 4, 5, "%%EOF") == 0;
}
