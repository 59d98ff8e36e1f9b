/*
 * Carries out a sheet's measuring and drawing calls on a printer. Measurements use the current
 * font and the printer's own metrics, so they come out the same with or without a painter. SetFace
 * therefore has to come before text is measured or drawn. Drawing calls do nothing when there is
 * no painter. The print dialog's page range and copies are turned into a request separately.
 */
#include "common/PrinterSurface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <stdexcept>

TPrinterSurface::TPrinterSurface(QPrinter& printer, const QImage& picture, QPainter* painter)
    : Printer(printer), Picture(picture), Painter(painter) {
    if (Painter) {
        Painter->setBackgroundMode(Qt::TransparentMode);
        Painter->setPen(QPen(Qt::black, 8));
    }
}

int TPrinterSurface::PageWidth() const {
    return Printer.width();
}

int TPrinterSurface::PageHeight() const {
    return Printer.height();
}

int TPrinterSurface::DotsPerInchX() const {
    return Printer.logicalDpiX();
}

int TPrinterSurface::DotsPerInchY() const {
    return Printer.logicalDpiY();
}

void TPrinterSurface::SetFace(const TFace& face) {
    Font = QFont(QString::fromStdString(SheetFontFamily));
    // Points become device pixels, 72 points to the inch: 12 points at 600 dots per inch give 12 *
    // 600 / 72 = 100.
    Font.setPixelSize(face.Points * Printer.logicalDpiY() / 72);
    Font.setBold(face.Bold);
    Font.setItalic(face.Italic);
    Font.setUnderline(face.Underline);
    if (Painter) {
        Painter->setFont(Font);
    }
}

int TPrinterSurface::TextWidth(const std::string& text) {
    return QFontMetrics(Font, &Printer).horizontalAdvance(QString::fromStdString(text));
}

int TPrinterSurface::TextHeight(const std::string&) {
    return QFontMetrics(Font, &Printer).height();
}

void TPrinterSurface::DrawText(int x, int y, const std::string& text) {
    if (!Painter) {
        return;
    }
    const QString shown = QString::fromStdString(text);
    const QFontMetrics metrics(Font, &Printer);
    // The white box hides whatever was drawn beneath the text, such as a line, so the order of
    // drawing matters.
    Painter->fillRect(x, y, metrics.horizontalAdvance(shown), metrics.height(), Qt::white);
    // drawText expects the baseline, while y is the top of the text, hence the added ascent.
    Painter->drawText(x, y + metrics.ascent(), shown);
}

void TPrinterSurface::SetPen(int width, TPenColour colour) {
    if (Painter) {
        Painter->setPen(
            QPen(colour == TPenColour::Grey ? QColor(128, 128, 128) : QColor(Qt::black), width));
    }
}

void TPrinterSurface::DrawLine(int x1, int y1, int x2, int y2) {
    if (Painter) {
        Painter->drawLine(x1, y1, x2, y2);
    }
}

void TPrinterSurface::DrawPicture(const TRect& rect) {
    if (Painter) {
        // Right and Bottom lie just outside the picture, but a QRect made from two points includes
        // both: Left 10 and Right 20 cover pixels 10 to 19.
        Painter->drawImage(
            QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1)), Picture);
    }
}

void TPrinterSurface::NewPage() {
    // A measuring run has no painter and must not advance the printer; a refused page throws,
    // which ends the drawing.
    if (Painter && !Printer.newPage()) {
        throw std::runtime_error("The printer could not start a new page");
    }
}

TPrintRequest PrintRequestOf(const QPrinter& printer) {
    TPrintRequest request;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        // The last page is never below the first: from 3 to 0 becomes 3 to 3.
        request.Range = {printer.fromPage(), std::max(printer.fromPage(), printer.toPage())};
    }
    request.Copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    request.Collate = printer.collateCopies();
    return request;
}
