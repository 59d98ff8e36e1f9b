#pragma once

#include <QFont>
#include <QImage>

#include "data/PrintOrder.h"
#include "data/PrintSurface.h"

class QPainter;
class QPrinter;

// The sheets' surface on a QPrinter, in device pixels. Without a painter it only measures:
// the layout then runs through without drawing anything.
class TPrinterSurface : public TPrintSurface {
  public:
    TPrinterSurface(QPrinter& printer, const QImage& picture, QPainter* painter = nullptr);

    int PageWidth() const override;
    int PageHeight() const override;
    int DotsPerInchX() const override;
    int DotsPerInchY() const override;

    void SetFace(const TFace& face) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;
    void DrawText(int x, int y, const std::string& text) override;

    void SetPen(int width, TPenColour colour) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void DrawPicture(const TRect& rect) override;

    void NewPage() override;

  private:
    QPrinter& Printer;
    QImage Picture;
    QPainter* Painter;
    QFont Font;
};

// What the print dialog asked of the printer: the pages to print, and the copies the program
// makes itself. A printer that cannot make copies itself, such as a PDF file, gets each copy
// as pages; one that can makes them from a single copy.
struct TPrintRequest {
    TPageRange Range;
    int Copies = 1;
    bool Collate = true;
};
TPrintRequest PrintRequestOf(const QPrinter& printer);
