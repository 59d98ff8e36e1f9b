#pragma once

#include <vector>

#include <QAccessible>
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPainter;

// A bar chart of ratings drawn in three dimensions: each bar has a front face in its colour and
// a top and a right side face in darker shades, set back by the depth of the chart. Behind the
// bars stand a clear back wall and a white left wall on a floor; the value axis is on the left,
// the bars' labels along the bottom.
class TRatingsChart : public QWidget {
    Q_OBJECT
  public:
    explicit TRatingsChart(QWidget* parent = nullptr);

    // Title lines, drawn centred at the top, one under the other.
    void ClearTitle();
    void AddTitleLine(const QString& line);
    QStringList TitleLines() const;

    // Bars, drawn left to right in the order they were added; each with its value, its label
    // on the bottom axis and its own colour.
    void ClearBars();
    void AddBar(double value, const QString& label, const QColor& color);
    int BarCount() const;

    // The bars as a screen reader reads them: "Hit Points 3, Attack 4, ...".
    QString RatingsText() const;

    // The value axis always ends at 6 (AxisMaximum) and is titled "Rating". Its minimum is 0,
    // or, when automatic, chosen from the bars: the smallest of 0 and the bars' values (a bar
    // grows from its origin 0, as bar charts scale).
    static constexpr double AxisMaximum = 6;
    void SetAutomaticMinimum(bool automatic);
    double AxisMinimum() const;

    // Where the front plane of the plot lies in widget coordinates: its top row is the value 6,
    // its bottom row the axis minimum. The bars' front faces lie inside it.
    QRect PlotRect() const;

    // Where the front face of bar `index` lies in widget coordinates (for tests and hit checks);
    // an empty rectangle for a bar of zero height.
    QRect BarFrontRect(int index) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void ContentChanged(QAccessible::Event change);

    struct TBar {
        double Value;
        QString Label;
        QColor Color;
    };

    // The front plane of the plot and how far the back plane lies up and right of it.
    struct TPlotGeometry {
        QRect Front;
        int Depth;
    };

    QFont AxisFont() const;
    int TitleHeight() const;
    int AxisAreaWidth() const;
    std::vector<double> TickValues(const QRect& front) const;
    TPlotGeometry Geometry() const;
    int ValueY(const QRect& front, double value) const;
    QRect BarColumn(const QRect& front, int index) const;
    QRect FrontFace(const QRect& front, int index) const;

    void DrawTitle(QPainter& painter) const;
    void DrawWalls(QPainter& painter, const TPlotGeometry& plot) const;
    void DrawValueAxis(QPainter& painter, const QRect& front) const;
    void DrawBar(QPainter& painter, const TPlotGeometry& plot, int index) const;
    void DrawBarLabels(QPainter& painter, const QRect& front) const;

    QStringList Title;
    std::vector<TBar> Bars;
    bool AutomaticMinimum = false;
};
