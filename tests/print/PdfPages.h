#pragma once

// Reading printed PDF files back with the poppler tools: their text, the places of their
// words and the grey values along a line of pixels.

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

inline constexpr double MillimetresPerPoint = 25.4 / 72;

inline QByteArray RunTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished() || process.exitCode() != 0) {
        return {};
    }
    return process.readAllStandardOutput();
}

inline QString PdfText(const QString& file) {
    return QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}));
}

// The text of each page.
inline QStringList PdfPageTexts(const QString& file) {
    QStringList pages = PdfText(file).split(QLatin1Char('\f'));
    pages.removeLast();  // after the last page's form feed
    return pages;
}

// The size of the first page in points.
inline QSizeF PdfPageSize(const QString& file) {
    const QString info = QString::fromUtf8(RunTool(QStringLiteral("pdfinfo"), {file}));
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts")).match(info);
    return size.hasMatch() ? QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble())
                           : QSizeF();
}

struct PdfWord {
    QString Text;
    QRectF Box;  // in points from the page's top-left corner
};

// The words of one page (counted from 1) in reading order.
inline QList<PdfWord> PdfWords(const QString& file, int page) {
    const QString number = QString::number(page);
    QXmlStreamReader xml(RunTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-bbox"), QStringLiteral("-f"), number,
                                  QStringLiteral("-l"), number, file, QStringLiteral("-")}));
    QList<PdfWord> words;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"word") {
            continue;
        }
        const auto at = [&xml](const char* name) {
            return xml.attributes().value(QLatin1String(name)).toDouble();
        };
        const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
        words.append({xml.readElementText(), box});
    }
    return words;
}

// The box of the first word of the first place where the words of the phrase follow each other.
inline QRectF PhraseBox(const QList<PdfWord>& words, const QString& phrase) {
    const QStringList wanted = phrase.split(QLatin1Char(' '));
    for (qsizetype start = 0; start + wanted.size() <= words.size(); ++start) {
        qsizetype matched = 0;
        while (matched < wanted.size() && words[start + matched].Text == wanted[matched]) {
            ++matched;
        }
        if (matched == wanted.size()) {
            return words[start].Box;
        }
    }
    qWarning("no words \"%s\" on the page", qPrintable(phrase));
    return {};
}

// The grey values (0 black to 255 white) down the pixel column x of one page drawn at that
// resolution, from the top of the page.
inline QList<int> PdfColumn(const QString& file, int page, int x, int dotsPerInch) {
    QTemporaryDir folder;
    const QString number = QString::number(page);
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dotsPerInch),
             QStringLiteral("-f"), number, QStringLiteral("-l"), number, QStringLiteral("-x"),
             QString::number(x), QStringLiteral("-y"), QStringLiteral("0"), QStringLiteral("-W"),
             QStringLiteral("1"), QStringLiteral("-H"), QStringLiteral("100000"),
             QStringLiteral("-singlefile"), file, folder.filePath(QStringLiteral("column"))});
    const QImage column(folder.filePath(QStringLiteral("column.pgm")));
    QList<int> values;
    for (int y = 0; y < column.height(); ++y) {
        values.append(qGray(column.pixel(0, y)));
    }
    return values;
}

// Runs of pixels darker than the limit in a column: first and last pixel of each.
inline QList<QPair<int, int>> DarkRuns(const QList<int>& column, int limit) {
    QList<QPair<int, int>> runs;
    for (int y = 0; y < column.size(); ++y) {
        if (column[y] >= limit) {
            continue;
        }
        if (!runs.isEmpty() && runs.last().second == y - 1) {
            runs.last().second = y;
        } else {
            runs.append({y, y});
        }
    }
    return runs;
}

}  // namespace
