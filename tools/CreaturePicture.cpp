/*
 * Draws a creature's picture from its body shape, body colour, first type, number and name.
 * CreatureFigure looks up one of the drawing functions by shape and runs it on a transparent
 * image; WritePicture lays that figure on a pale ground in the type's colour, adds number and name
 * and saves a JPEG. The drawing functions share a field of 200 by 200 with y growing downwards,
 * and work through TFigurePainter, which keeps pen and brush ready for the next outlined part.
 * What is drawn later covers what came before, so the order of calls in each figure decides which
 * joints are hidden.
 */
#include "tools/CreaturePicture.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <functional>
#include <map>
#include <stdexcept>

#include "data/RecordText.h"
#include "data/Windows1252.h"

namespace {

QColor TypeColour(const std::string& type) {
    static const std::map<std::string, QColor> colours = {
        {"Bug", {168, 184, 32}},     {"Dragon", {112, 56, 248}},  {"Electric", {248, 208, 48}},
        {"Evil", {112, 88, 72}},     {"Fighting", {192, 48, 40}}, {"Fire", {240, 128, 48}},
        {"Flying", {168, 144, 240}}, {"Ghost", {112, 88, 152}},   {"Grass", {120, 200, 80}},
        {"Ground", {224, 192, 104}}, {"Ice", {152, 216, 216}},    {"Normal", {168, 168, 120}},
        {"Poison", {160, 64, 160}},  {"Psychic", {248, 88, 136}}, {"Rock", {184, 160, 56}},
        {"Steel", {184, 184, 208}},  {"Water", {104, 144, 240}},
    };
    // An unknown type throws std::out_of_range from at(), so a type has to be in the table before
    // a creature of it can be drawn.
    return colours.at(type);
}

QColor BodyColour(const std::string& colour) {
    static const std::map<std::string, QColor> colours = {
        {"black", {64, 64, 72}},    {"blue", {72, 112, 216}}, {"brown", {160, 112, 64}},
        {"gray", {152, 152, 164}},  {"green", {88, 176, 80}}, {"pink", {240, 160, 196}},
        {"purple", {148, 92, 184}}, {"red", {220, 64, 52}},   {"white", {246, 246, 246}},
        {"yellow", {246, 214, 64}},
    };
    const auto found = colours.find(colour);
    if (found == colours.end()) {
        throw std::runtime_error("unknown body colour " + colour);
    }
    return found->second;
}

// The pale ground of a picture: the type's colour mixed with three parts of white.
QColor Pale(const QColor& colour) {
    // Bug, (168, 184, 32), becomes (233, 237, 199): for red, (168 + 765) / 4 is 933 / 4, rounded
    // down to 233. No part can fall below 191, so black text stays readable on it.
    return QColor((colour.red() + 3 * 255) / 4, (colour.green() + 3 * 255) / 4,
                  (colour.blue() + 3 * 255) / 4);
}

// Everything is drawn with a black outline over the body's colour.
class TFigurePainter {
  public:
    TFigurePainter(QPainter& painter, QColor skin) : Painter(painter), Skin(skin) {
        Painter.setRenderHint(QPainter::Antialiasing);
        Body();
    }

    // Sets the pen and brush that Ellipse, Circle, Polygon and Path rely on. Each method that
    // changes them has to call this at its end, or the next part comes out in the wrong colours.
    void Body() {
        Painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        Painter.setBrush(Skin);
    }

    void Ellipse(double x, double y, double w, double h) {
        Painter.drawEllipse(QRectF(x, y, w, h));
    }
    void Circle(double cx, double cy, double r) { Ellipse(cx - r, cy - r, 2 * r, 2 * r); }
    void Polygon(std::initializer_list<QPointF> points) {
        Painter.drawPolygon(QPolygonF(QList<QPointF>(points)));
    }
    void Path(const QPainterPath& path) { Painter.drawPath(path); }

    // A limb or a body drawn as a thick stroke in the body's colour with an outline.
    void Stroke(const QPainterPath& path, double width) {
        // The same path is drawn twice: at width 12, first 18 wide in black and then 12 wide in
        // the body's colour, which leaves an outline of 3 on each side. Without the empty brush
        // the open path would be filled as an area.
        Painter.setBrush(Qt::NoBrush);
        Painter.setPen(QPen(Qt::black, width + 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        Painter.drawPath(path);
        Painter.setPen(QPen(Skin, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        Painter.drawPath(path);
        Body();
    }
    void Limb(QPointF from, QPointF to, double width) {
        QPainterPath path(from);
        path.lineTo(to);
        Stroke(path, width);
    }

    // Two eyes around a point, white with black pupils, and a smile below them.
    void Face(double cx, double cy, double size) {
        Painter.setPen(QPen(Qt::black, 2));
        for (double side : {-1.0, 1.0}) {
            // Eyes are centred one size to each side: at cx = 100 and size 12 they stand at 88 and
            // 112, each 12 wide, with a gap of 12 between them.
            const double x = cx + side * size;
            Painter.setBrush(Qt::white);
            Painter.drawEllipse(QRectF(x - size * 0.5, cy - size * 0.6, size, size * 1.2));
            Painter.setBrush(Qt::black);
            Painter.drawEllipse(QRectF(x - size * 0.2, cy - size * 0.2, size * 0.45, size * 0.55));
        }
        Painter.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock.
        // From 200 over 140 degrees reaches 340, the lower part of the oval, which makes the
        // smile.
        Painter.drawArc(QRectF(cx - size * 0.6, cy + size * 0.4, size * 1.2, size * 0.8), 200 * 16,
                        140 * 16);
        Body();
    }

  private:
    QPainter& Painter;
    QColor Skin;
};

using TDrawing = std::function<void(TFigurePainter&)>;

// Only a head.
void Ball(TFigurePainter& p) {
    p.Circle(100, 100, 48);
    p.Face(100, 95, 12);
}

// A long winding body with a head at its top.
void Squiggle(TFigurePainter& p) {
    QPainterPath body(QPointF(40, 140));
    body.cubicTo(70, 170, 90, 110, 115, 130);
    // The first control point continues the line on which the previous curve arrives, 25 across
    // and 20 down, so the body bends without a kink at (115, 130).
    body.cubicTo(140, 150, 160, 120, 135, 90);
    p.Stroke(body, 20);
    p.Ellipse(110, 52, 52, 42);
    p.Face(136, 72, 8);
}

// A fish: body, tail and fins.
void Fish(TFigurePainter& p) {
    p.Polygon({{140, 100}, {180, 70}, {172, 100}, {180, 130}});
    p.Polygon({{85, 72}, {110, 45}, {125, 75}});
    // The body covers the inner ends of the tail and the upper fin; the lower fin comes after it
    // and lies on top. The face is left of the middle, so the fish looks left.
    p.Ellipse(30, 65, 120, 70);
    p.Polygon({{95, 118}, {112, 150}, {120, 122}});
    p.Face(62, 90, 9);
}

// A head with two arms.
void Arms(TFigurePainter& p) {
    p.Limb({70, 110}, {30, 130}, 12);
    p.Limb({130, 110}, {170, 130}, 12);
    p.Circle(28, 134, 10);
    p.Circle(172, 134, 10);
    // The head comes last because the arms start inside it; it hides their round ends.
    p.Circle(100, 100, 42);
    p.Face(100, 94, 11);
}

// A head on a wide base.
void Blob(TFigurePainter& p) {
    QPainterPath dome(QPointF(35, 152));
    dome.cubicTo(30, 110, 60, 55, 100, 55);
    dome.cubicTo(140, 55, 170, 110, 165, 152);
    // This curve ends where the dome began, so the outline is whole without closing the path.
    dome.cubicTo(140, 160, 60, 160, 35, 152);
    p.Path(dome);
    p.Face(100, 95, 12);
}

// Standing on two legs, with a tail.
void Upright(TFigurePainter& p) {
    QPainterPath tail(QPointF(125, 135));
    tail.cubicTo(160, 140, 170, 120, 168, 95);
    p.Stroke(tail, 12);
    p.Ellipse(72, 136, 22, 16);
    p.Ellipse(106, 136, 22, 16);
    // Tail and feet are already drawn and the body covers where they join; the arms come after it
    // and lie across it.
    p.Ellipse(70, 92, 60, 55);
    p.Limb({74, 108}, {58, 122}, 9);
    p.Limb({126, 108}, {142, 122}, 9);
    p.Circle(100, 72, 30);
    p.Face(100, 68, 9);
}

// A head on two legs.
void Legs(TFigurePainter& p) {
    p.Limb({82, 120}, {76, 150}, 12);
    p.Limb({118, 120}, {124, 150}, 12);
    p.Ellipse(60, 146, 26, 12);
    p.Ellipse(114, 146, 26, 12);
    p.Circle(100, 92, 40);
    p.Face(100, 86, 11);
}

// Four legs and a tail.
void Quadruped(TFigurePainter& p) {
    p.Limb({152, 100}, {175, 78}, 9);
    for (double x : {62.0, 84.0, 122.0, 144.0}) {
        p.Limb({x, 120}, {x, 152}, 11);
    }
    p.Ellipse(50, 88, 110, 50);
    p.Polygon({{32, 62}, {36, 38}, {52, 56}});
    p.Polygon({{62, 54}, {72, 32}, {82, 52}});
    // The head goes over the body and the feet of the two triangles, which then look like ears.
    p.Circle(55, 78, 27);
    p.Face(52, 74, 8);
}

// A bird: one pair of wings.
void Wings(TFigurePainter& p) {
    // The two wings mirror each other about x = 100: matching points have x values that add up to
    // 200.
    p.Polygon({{85, 100}, {20, 70}, {35, 100}, {25, 125}});
    p.Polygon({{115, 100}, {180, 70}, {165, 100}, {175, 125}});
    p.Ellipse(72, 82, 56, 70);
    p.Circle(100, 70, 24);
    p.Polygon({{94, 80}, {100, 94}, {106, 80}});
    p.Face(100, 64, 7);
}

// A head with many tentacles below it.
void Tentacles(TFigurePainter& p) {
    for (double x : {58.0, 79.0, 100.0, 121.0, 142.0}) {
        QPainterPath tentacle(QPointF(x, 105));
        tentacle.cubicTo(x - 12, 125, x + 12, 135, x, 158);
        p.Stroke(tentacle, 8);
    }
    QPainterPath head(QPointF(45, 112));
    head.cubicTo(40, 40, 160, 40, 155, 112);
    // Closing the path draws the straight lower edge at y = 112. The tentacles start higher, at
    // 105, and were drawn before, so the head hides their tops.
    head.closeSubpath();
    p.Path(head);
    p.Face(100, 88, 10);
}

// Several heads side by side.
void Heads(TFigurePainter& p) {
    for (const QPointF& centre : {QPointF(58, 118), QPointF(142, 118), QPointF(100, 82)}) {
        p.Circle(centre.x(), centre.y(), 28);
        // Face leaves the body's pen and brush set again; otherwise the next head would be drawn
        // with the empty brush of the smile. The middle head comes last and lies over the other
        // two.
        p.Face(centre.x(), centre.y() - 3, 7);
    }
}

// Standing like a person, without a tail.
void Humanoid(TFigurePainter& p) {
    p.Limb({88, 130}, {82, 155}, 11);
    p.Limb({112, 130}, {118, 155}, 11);
    p.Limb({80, 96}, {54, 128}, 10);
    p.Limb({120, 96}, {146, 128}, 10);
    p.Ellipse(76, 86, 48, 54);
    p.Circle(100, 64, 24);
    p.Face(100, 60, 7);
}

// An insect with two pairs of wings and feelers.
void BugWings(TFigurePainter& p) {
    p.Limb({94, 52}, {80, 35}, 2);
    p.Limb({106, 52}, {120, 35}, 2);
    p.Ellipse(22, 60, 72, 48);
    p.Ellipse(106, 60, 72, 48);
    p.Ellipse(40, 105, 56, 38);
    p.Ellipse(104, 105, 56, 38);
    // The body comes after the four wings and covers their inner ends.
    p.Ellipse(88, 70, 24, 85);
    p.Circle(100, 64, 16);
    p.Face(100, 62, 5);
}

// A shell of armour plates over an insect body.
void Armor(TFigurePainter& p) {
    for (double x : {58.0, 80.0, 120.0, 142.0}) {
        // Legs left of the middle lean 8 outwards to the left, the others to the right: 58 ends at
        // 50 and 142 at 150.
        p.Limb({x, 130}, {x + (x < 100 ? -8 : 8), 152}, 6);
    }
    p.Ellipse(38, 62, 124, 82);
    for (double x : {75.0, 100.0, 125.0}) {
        QPainterPath plate(QPointF(x, 64));
        plate.cubicTo(x - 10, 90, x - 10, 118, x, 142);
        // Width 1 leaves almost only the black outline, so the plates read as dark seams across
        // the shell.
        p.Stroke(plate, 1);
    }
    p.Circle(38, 108, 22);
    p.Face(34, 104, 6);
}

const std::map<std::string, TDrawing>& Drawings() {
    // The keys are the shape names CreatureFigure accepts; a new drawing can be reached only once
    // it has an entry here. The map is built at the first call and stays, so iterators from
    // separate calls belong to the same map and can be compared.
    static const std::map<std::string, TDrawing> drawings = {
        {"ball", Ball},           {"squiggle", Squiggle},   {"fish", Fish},
        {"arms", Arms},           {"blob", Blob},           {"upright", Upright},
        {"legs", Legs},           {"quadruped", Quadruped}, {"wings", Wings},
        {"tentacles", Tentacles}, {"heads", Heads},         {"humanoid", Humanoid},
        {"bug-wings", BugWings},  {"armor", Armor},
    };
    return drawings;
}

}  // namespace

QImage CreatureFigure(const std::string& shape, const std::string& colour) {
    const auto drawing = Drawings().find(shape);
    if (drawing == Drawings().end()) {
        throw std::runtime_error("unknown body shape " + shape);
    }
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared; the transparent part later
    // lets the pale ground show through.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Drawn a little smaller, so that it keeps clear of the number above and the name below.
    painter.translate(100, 105);
    // Shrinks about the point (100, 105), which stays in place. A tip at y = 32 moves to 39.3,
    // just under the number's box that ends at 38, and a point at 158 moves to 152.7, above the
    // name's box that begins at 164.
    painter.scale(0.9, 0.9);
    painter.translate(-100, -105);
    TFigurePainter figure(painter, BodyColour(colour));
    drawing->second(figure);
    return image;
}

void WritePicture(const std::string& path, const TPokemonRecord& c, const std::string& shape,
                  const std::string& colour) {
    // No alpha channel here, as JPEG cannot store one; the ground fills the whole picture before
    // the figure goes on it. Drawing text needs a running QGuiApplication.
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Pale(TypeColour(c.Type1)));
    QPainter painter(&image);
    painter.drawImage(0, 0, CreatureFigure(shape, colour));
    painter.setPen(Qt::black);
    painter.setFont(QFont("Liberation Sans", 16, QFont::Bold));
    painter.drawText(QRect(0, 8, 200, 30), Qt::AlignCenter,
                     QString::fromStdString("No. " + PadNumber(c.Number)));
    painter.drawText(QRect(0, 164, 200, 30), Qt::AlignCenter,
                     QString::fromStdString(Win1252ToUtf8(c.Name)));
    // Drawing has to be finished before the image is saved. The save reports failure only by its
    // result, which is turned into an exception here.
    painter.end();
    if (!image.save(QString::fromStdString(path), "JPG", 90)) {
        throw std::runtime_error("cannot write " + path);
    }
}
