#pragma once

#include <cstdint>
#include <string>

// A face of the printed sheets: always "Times New Roman" in black, sized in points.
struct TFace {
    int Points = 10;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    friend bool operator==(const TFace&, const TFace&) = default;
};

inline const std::string SheetFontFamily = "Times New Roman";

inline constexpr TFace TitleFace{14, true, false, true};
inline constexpr TFace LabelFace{10, true, false, false};
inline constexpr TFace BodyFace{10, false, false, false};
inline constexpr TFace ColumnHeadingFace{10, false, false, true};
inline constexpr TFace FooterFace{BodyFace.Points - 4, false, true, false};

enum class TPenColour { Black, Grey };

// A rectangle in device pixels: left, top, right and bottom.
struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    friend bool operator==(const TRect&, const TRect&) = default;
};

// What the sheets need of a printer. Units are device pixels with the origin at the top-left
// corner of the printable area; texts are UTF-8.
class TPrintSurface {
  public:
    virtual ~TPrintSurface() = default;

    virtual int PageWidth() const = 0;   // printable width
    virtual int PageHeight() const = 0;  // printable height
    virtual int DotsPerInchX() const = 0;
    virtual int DotsPerInchY() const = 0;

    // Width and height of a text in the current face.
    virtual void SetFace(const TFace& face) = 0;
    virtual int TextWidth(const std::string& text) = 0;
    virtual int TextHeight(const std::string& text) = 0;
    // Draws a text with its top-left corner at (x, y) on an opaque white background.
    virtual void DrawText(int x, int y, const std::string& text) = 0;

    virtual void SetPen(int width, TPenColour colour) = 0;
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    // Draws the creature's picture stretched to fill the rectangle.
    virtual void DrawPicture(const TRect& rect) = 0;

    virtual void NewPage() = 0;
};
