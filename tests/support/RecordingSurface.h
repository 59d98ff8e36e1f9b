#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PrintSurface.h"

// A surface that keeps everything drawn on it. Each character is as wide as the face's size
// in points, and every text is five times that high.
class RecordingSurface : public TPrintSurface {
  public:
    struct Text {
        int X, Y;
        std::string Value;
        TFace Face;
        int Page = 0;  // counted from 0
    };
    struct Line {
        int X1, Y1, X2, Y2, Width;
        TPenColour Colour;
        int Page = 0;
    };

    int Width = 4792;
    int Height = 6851;
    int Dpi = 600;
    std::vector<Text> Texts;
    std::vector<Line> Lines;
    std::vector<TRect> Pictures;
    std::vector<size_t> PageStarts;  // index into Texts where each new page begins

    int PageWidth() const override { return Width; }
    int PageHeight() const override { return Height; }
    int DotsPerInchX() const override { return Dpi; }
    int DotsPerInchY() const override { return Dpi; }
    void SetFace(const TFace& face) override { Face = face; }
    int TextWidth(const std::string& text) override { return int(text.size()) * Face.Points; }
    int TextHeight(const std::string&) override { return 5 * Face.Points; }
    void DrawText(int x, int y, const std::string& text) override {
        Texts.push_back({x, y, text, Face, int(PageStarts.size())});
    }
    void SetPen(int width, TPenColour colour) override {
        PenWidth = width;
        PenColour = colour;
    }
    void DrawLine(int x1, int y1, int x2, int y2) override {
        Lines.push_back({x1, y1, x2, y2, PenWidth, PenColour, int(PageStarts.size())});
    }
    void DrawPicture(const TRect& rect) override { Pictures.push_back(rect); }
    void NewPage() override { PageStarts.push_back(Texts.size()); }

    // The first text drawn with that value; fails the test when there is none.
    Text Find(const std::string& value) const {
        for (const Text& text : Texts) {
            if (text.Value == value) {
                return text;
            }
        }
        ADD_FAILURE() << "nothing drawn reads \"" << value << "\"";
        return {};
    }

    TFace Face;
    int PenWidth = 1;
    TPenColour PenColour = TPenColour::Black;
};
