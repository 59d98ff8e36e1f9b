#include "widgets/RatingsChart.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace {

constexpr int Margin = 3;              // free pixels along the widget's edges
constexpr int Gap = 2;                 // between an axis and its labels, and similar
constexpr int TickLength = 3;          // of the tick marks left of the value axis
constexpr int AxisFontPixelSize = 10;  // the axis labels are smaller than the title
constexpr double DepthShare = 0.3;     // the depth offset as a share of a bar's slot
constexpr double BarShare = 0.6;       // the front face's width as a share of its slot
constexpr int TopShade = 120;          // QColor::darker factors of the top and side faces
constexpr int SideShade = 160;

const QString AxisTitle = QStringLiteral("Rating");

// The integer a value axis label shows.
QString TickText(double value) {
    return QString::number(value, 'f', 0);
}

}  // namespace

TRatingsChart::TRatingsChart(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);  // so that a screen reader user reaches it
}

void TRatingsChart::ClearTitle() {
    Title.clear();
    ContentChanged(QAccessible::NameChanged);
}

void TRatingsChart::AddTitleLine(const QString& line) {
    Title.append(line);
    ContentChanged(QAccessible::NameChanged);
}

QStringList TRatingsChart::TitleLines() const {
    return Title;
}

void TRatingsChart::ClearBars() {
    Bars.clear();
    ContentChanged(QAccessible::DescriptionChanged);
}

void TRatingsChart::AddBar(double value, const QString& label, const QColor& color) {
    Bars.push_back({value, label, color});
    ContentChanged(QAccessible::DescriptionChanged);
}

QString TRatingsChart::RatingsText() const {
    QStringList ratings;
    for (const TBar& bar : Bars) {
        ratings << bar.Label + QLatin1Char(' ') + QString::number(bar.Value);
    }
    return ratings.isEmpty() ? QStringLiteral("No ratings") : ratings.join(QStringLiteral(", "));
}

void TRatingsChart::ContentChanged(QAccessible::Event change) {
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, change);
        QAccessible::updateAccessibility(&event);
    }
}

int TRatingsChart::BarCount() const {
    return static_cast<int>(Bars.size());
}

void TRatingsChart::SetAutomaticMinimum(bool automatic) {
    AutomaticMinimum = automatic;
    update();
}

double TRatingsChart::AxisMinimum() const {
    double minimum = 0;
    if (AutomaticMinimum) {
        for (const TBar& bar : Bars)
            minimum = std::min(minimum, bar.Value);
    }
    return minimum;
}

QRect TRatingsChart::PlotRect() const {
    return Geometry().Front;
}

QRect TRatingsChart::BarFrontRect(int index) const {
    if (index < 0 || index >= BarCount())
        return {};
    return FrontFace(Geometry().Front, index);
}

void TRatingsChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const TPlotGeometry plot = Geometry();
    DrawTitle(painter);
    DrawWalls(painter, plot);
    DrawValueAxis(painter, plot.Front);
    for (int index = 0; index < BarCount(); ++index)
        DrawBar(painter, plot, index);
    DrawBarLabels(painter, plot.Front);
}

QFont TRatingsChart::AxisFont() const {
    QFont axisFont = font();
    axisFont.setPixelSize(AxisFontPixelSize);
    return axisFont;
}

int TRatingsChart::TitleHeight() const {
    if (Title.isEmpty())
        return 0;
    return static_cast<int>(Title.size()) * fontMetrics().height() + Gap;
}

// Room left of the plot for the rotated axis title, the widest tick label (the minimum's, or
// the 6) and the tick marks.
int TRatingsChart::AxisAreaWidth() const {
    const QFontMetrics metrics(AxisFont());
    const int labelWidth = std::max(metrics.horizontalAdvance(TickText(std::floor(AxisMinimum()))),
                                    metrics.horizontalAdvance(TickText(AxisMaximum)));
    return Margin + metrics.height() + Gap + labelWidth + Gap + TickLength + 1;
}

// The whole numbers from 6 down to the minimum, every one while their labels fit beside each
// other, otherwise every second, third... so the labels never overlap.
std::vector<double> TRatingsChart::TickValues(const QRect& front) const {
    const double minimum = AxisMinimum();
    const double unitHeight = front.height() / (AxisMaximum - minimum);
    if (unitHeight <= 0)
        return {};
    const double step = std::max(1.0, std::ceil(QFontMetrics(AxisFont()).height() / unitHeight));
    std::vector<double> ticks;
    for (double tick = AxisMaximum; tick >= minimum; tick -= step)
        ticks.push_back(tick);
    return ticks;
}

TRatingsChart::TPlotGeometry TRatingsChart::Geometry() const {
    const int top = Margin + TitleHeight();
    const int left = AxisAreaWidth();
    const int bottom = height() - Margin - QFontMetrics(AxisFont()).height() - Gap;
    const int availableWidth = std::max(width() - Margin - left, 0);
    const int availableHeight = std::max(bottom - top, 0);
    // The back plane lies up and right of the front plane by 30 % of a bar's slot, and the
    // front plane leaves room for it: depth = 0.3 * (availableWidth - depth) / slotCount. An
    // eighth of the height at most keeps a chart of one bar, or none, from becoming a deep box.
    const int slotCount = std::max(BarCount(), 1);
    const int depth = std::min(
        static_cast<int>(std::lround(DepthShare * availableWidth / (slotCount + DepthShare))),
        availableHeight / 8);
    return {QRect(left, top + depth, availableWidth - depth, availableHeight - depth), depth};
}

// The row where a value lies on the front plane: the value 6 on the plot's top row, the
// minimum on the row under its bottom; values outside are clipped to these.
int TRatingsChart::ValueY(const QRect& front, double value) const {
    const double minimum = AxisMinimum();
    const double clipped = std::clamp(value, minimum, AxisMaximum);
    const double share = (AxisMaximum - clipped) / (AxisMaximum - minimum);
    return front.top() + static_cast<int>(std::lround(share * front.height()));
}

// A bar spans from its origin 0 to its value, whichever way round.
QRect TRatingsChart::FrontFace(const QRect& front, int index) const {
    const double value = Bars[index].Value;
    const int top = ValueY(front, std::max(value, 0.0));
    const int bottom = ValueY(front, std::min(value, 0.0));
    if (top >= bottom)
        return {};
    const QRect column = BarColumn(front, index);
    return QRect(column.left(), top, column.width(), bottom - top);
}

// The columns of the front plane bar `index` covers: the middle of its slot.
QRect TRatingsChart::BarColumn(const QRect& front, int index) const {
    const double slot = static_cast<double>(front.width()) / std::max(BarCount(), 1);
    const int left = static_cast<int>(std::lround(slot * (index + (1 - BarShare) / 2)));
    const int right = static_cast<int>(std::lround(slot * (index + (1 + BarShare) / 2)));
    return QRect(front.left() + left, front.top(), right - left, front.height());
}

void TRatingsChart::DrawTitle(QPainter& painter) const {
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const int lineHeight = fontMetrics().height();
    for (int line = 0; line < Title.size(); ++line) {
        painter.drawText(QRect(0, Margin + line * lineHeight, width(), lineHeight),
                         Qt::AlignHCenter | Qt::AlignTop, Title[line]);
    }
}

// The outlines run just outside the front plane: the left wall's front edge is the value
// axis, one column left of the plot, and the floor's front edge the row under its bottom.
// The back plane is the front plane moved up and right by the depth.
void TRatingsChart::DrawWalls(QPainter& painter, const TPlotGeometry& plot) const {
    const QRect& front = plot.Front;
    const int depth = plot.Depth;
    const int left = front.left() - 1;
    const int right = front.right() + 1;
    const int top = front.top();
    const int floor = front.bottom() + 1;
    const QPolygon leftWall(
        {{left, top}, {left + depth, top - depth}, {left + depth, floor - depth}, {left, floor}});
    const QPolygon backWall({{left + depth, top - depth},
                             {right + depth, top - depth},
                             {right + depth, floor - depth},
                             {left + depth, floor - depth}});
    const QPolygon floorOutline({{left, floor},
                                 {left + depth, floor - depth},
                                 {right + depth, floor - depth},
                                 {right, floor}});

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(leftWall);

    // Grid lines across the left and back walls at the ticks.
    painter.setPen(QColor(Qt::lightGray));
    for (const double tick : TickValues(front)) {
        const int y = ValueY(front, tick);
        painter.drawLine(left, y, left + depth, y - depth);
        painter.drawLine(left + depth, y - depth, right + depth, y - depth);
    }

    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(leftWall);
    painter.drawPolygon(backWall);
    painter.drawPolygon(floorOutline);
}

void TRatingsChart::DrawValueAxis(QPainter& painter, const QRect& front) const {
    const QFontMetrics metrics(AxisFont());
    const int labelHeight = metrics.height();
    const int axisX = front.left() - 1;
    const int labelsLeft = Margin + labelHeight + Gap;
    const int labelsRight = axisX - TickLength - Gap;

    painter.setFont(AxisFont());
    painter.setPen(palette().color(QPalette::WindowText));
    for (const double tick : TickValues(front)) {
        const int y = ValueY(front, tick);
        painter.drawLine(axisX - TickLength, y, axisX, y);
        painter.drawText(
            QRect(labelsLeft, y - labelHeight / 2, labelsRight - labelsLeft + 1, labelHeight),
            Qt::AlignRight | Qt::AlignVCenter, TickText(tick));
    }

    // The axis title reads upwards, centred beside the plot.
    painter.save();
    painter.translate(Margin, front.center().y());
    painter.rotate(-90);
    painter.drawText(QRect(-front.height() / 2, 0, front.height(), labelHeight), Qt::AlignCenter,
                     AxisTitle);
    painter.restore();
}

// The front face, and behind it the top and the right side as parallelograms reaching the
// back plane.
void TRatingsChart::DrawBar(QPainter& painter, const TPlotGeometry& plot, int index) const {
    const QRect face = FrontFace(plot.Front, index);
    if (face.isEmpty())
        return;
    const QColor& color = Bars[index].Color;
    const int depth = plot.Depth;
    const int left = face.left();
    const int right = face.right() + 1;
    const int top = face.top();
    const int bottom = face.bottom() + 1;

    painter.setPen(Qt::NoPen);
    painter.setBrush(color.darker(TopShade));
    painter.drawPolygon(QPolygon(
        {{left, top}, {left + depth, top - depth}, {right + depth, top - depth}, {right, top}}));
    painter.setBrush(color.darker(SideShade));
    painter.drawPolygon(QPolygon({{right, top},
                                  {right + depth, top - depth},
                                  {right + depth, bottom - depth},
                                  {right, bottom}}));
    painter.fillRect(face, color);
}

// Each label centred under its bar, shortened with "..." where it is wider than the slot.
void TRatingsChart::DrawBarLabels(QPainter& painter, const QRect& front) const {
    const QFontMetrics metrics(AxisFont());
    const int slotWidth = front.width() / std::max(BarCount(), 1);
    const int top = front.bottom() + 1 + Gap;

    painter.setFont(AxisFont());
    painter.setPen(palette().color(QPalette::WindowText));
    for (int index = 0; index < BarCount(); ++index) {
        const int centre = BarColumn(front, index).center().x();
        const QString text = metrics.elidedText(Bars[index].Label, Qt::ElideRight, slotWidth);
        painter.drawText(QRect(centre - slotWidth / 2, top, slotWidth, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, text);
    }
}
