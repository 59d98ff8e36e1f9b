#include "print/PrintPdfCommand.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QPrinter>
#include <QTextStream>

#include <cerrno>
#include <cstring>
#include <exception>

#include "data/FileReplacement.h"
#include "data/NumberConversion.h"
#include "main/Faunalog_Main.h"
#include "print/PrintJob.h"

namespace {

int Fail(const QString& reason) {
    QTextStream(stderr) << "pcfaunalog: " << reason << Qt::endl;
    return 1;
}

// A file that lives in memory only, so that a printout made into it cannot be cut short by a
// full disk. The printer writes it by its name.
class TMemoryFile {
  public:
    TMemoryFile() : Descriptor(::memfd_create("pcfaunalog-printout", MFD_CLOEXEC)) {}
    ~TMemoryFile() {
        if (Descriptor >= 0) {
            ::close(Descriptor);
        }
    }
    TMemoryFile(const TMemoryFile&) = delete;
    TMemoryFile& operator=(const TMemoryFile&) = delete;

    bool IsOpen() const { return Descriptor >= 0; }
    QString Name() const { return QStringLiteral("/proc/self/fd/%1").arg(Descriptor); }

    std::string Contents() const {
        struct stat info {};
        if (::fstat(Descriptor, &info) != 0) {
            return {};
        }
        std::string bytes(static_cast<size_t>(info.st_size), '\0');
        const ssize_t read = ::pread(Descriptor, bytes.data(), bytes.size(), 0);
        bytes.resize(read < 0 ? 0 : static_cast<size_t>(read));
        return bytes;
    }

  private:
    int Descriptor;
};

// A whole PDF document ends with its end-of-file mark, perhaps followed by a line break.
bool IsWholePdf(const std::string& bytes) {
    const size_t end = bytes.find_last_not_of("\r\n");
    return end != std::string::npos && end >= 4 && bytes.compare(end - 4, 5, "%%EOF") == 0;
}

}  // namespace

int PrintPdfFromCommandLine(TFaunalog& faunalog, const QString& numberText, const std::string& file,
                            bool withMachines) {
    const auto number = ParseWholeNumber(numberText.toStdString());

    const QString fileName = QString::fromStdString(file);
    const TMemoryFile document;
    if (!document.IsOpen()) {
        return Fail(QStringLiteral("could not print to \"%1\": %2").arg(fileName, strerror(errno)));
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(document.Name());
    try {
        if (!number || !faunalog.ShowCreature(*number)) {
            return Fail(QString::fromUtf8("no Pokémon numbered \"%1\" in the Pokémon List")
                            .arg(numberText));
        }
        PrintShownCreature(faunalog, printer, withMachines);
    } catch (const std::exception& error) {
        return Fail(QStringLiteral("could not print to \"%1\": %2").arg(fileName, error.what()));
    }
    const std::string bytes = document.Contents();
    if (!IsWholePdf(bytes)) {
        return Fail(QStringLiteral("could not print to \"%1\": the document was not made in full")
                        .arg(fileName));
    }
    if (const std::string failure = ReplaceFileWhole(file, bytes); !failure.empty()) {
        return Fail(QStringLiteral("could not write \"%1\": %2")
                        .arg(fileName, QString::fromStdString(failure)));
    }
    return 0;
}
