/*
 * Tests the bar chart widget by asking it where its parts lie and then reading the pixels of a
 * rendered image at those places. BarFrontRect and PlotRect supply the geometry, and the grabbed
 * image shows whether the right colours are there. The tests share no state: each builds its own
 * charts, and those that draw or measure give them a fixed size and font first, because the
 * title's text height affects the layout. Comparisons of scaled heights allow a pixel for
 * rounding.
 */
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "widgets/RatingsChart.h"

namespace {

const QColor Yellow(255, 255, 0);
const QColor Red(255, 0, 0);
const QColor Grey(128, 128, 128);
const QColor Green(0, 128, 0);
const QColor Blue(0, 0, 255);

// The chart as the creature window shows it: its size and font.
void SetUpChart(TRatingsChart& chart, const QSize& size = QSize(289, 153)) {
    // The size is set in pixels rather than points, so the text height does not vary with the
    // screen's resolution.
    QFont font("Times New Roman");
    font.setPixelSize(13);
    font.setBold(true);
    chart.setFont(font);
    chart.resize(size);
}

// The five ratings of a creature, with the values 6, 3, 1.5, 0 and 4 unless given others.
void AddFiveBars(TRatingsChart& chart, const QList<double>& values = {6, 3, 1.5, 0, 4}) {
    const QStringList labels = {"Hit Points", "Attack", "Defence", "Speed", "Special"};
    const QList<QColor> colors = {Yellow, Red, Grey, Green, Blue};
    // Reads five values whatever the length of the list, so a caller's own list needs at least
    // five.
    for (int index = 0; index < 5; ++index) {
        chart.AddBar(values[index], labels[index], colors[index]);
    }
}

// grab() paints the widget and its children off screen, so no window has to be shown. The tests
// use widget coordinates as pixel coordinates, which holds at a device pixel ratio of 1.
QImage Grab(QWidget& widget) {
    return widget.grab().toImage();
}

// How many pixels of the image within `area` satisfy `test`.
template <typename Test>
int CountPixels(const QImage& image, const QRect& area, Test test) {
    int count = 0;
    // bottom() and right() of a QRect are the last row and column inside it, hence <=. An empty
    // area counts 0; any other must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (test(image.pixelColor(x, y)))
                ++count;
        }
    }
    return count;
}

// Whether a pixel is in a strong colour, as only the bars are: walls, grid, axes, text and the
// background are shades of grey.
bool IsColoured(const QColor& pixel) {
    // Saturation runs from 0 for a grey to 255 for a pure colour such as Red. The grey Defence bar
    // would therefore not count as coloured.
    return pixel.hsvSaturation() > 100;
}

// A parent that paints itself magenta, for charts that must not let it show through.
class TMagentaWidget : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::magenta); }
};

}  // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data is not a test
// itself: it fills the table for the test of that name, which then runs once per row and reads the
// columns with QFETCH.
class TRatingsChartTest : public QObject {
    Q_OBJECT
  private slots:
    void frontFaceHasTheBarColour_data();
    void frontFaceHasTheBarColour();
    void topAndSideFacesAreDarkerShades_data();
    void topAndSideFacesAreDarkerShades();
    void barHeightIsProportionalToValue_data();
    void barHeightIsProportionalToValue();
    void barOfSixFillsThePlot();
    void valueAboveSixIsClipped_data();
    void valueAboveSixIsClipped();
    void barWithoutHeightDrawsNothing_data();
    void barWithoutHeightDrawsNothing();
    void axisMinimum_data();
    void axisMinimum();
    void negativeBarGrowsDownFromZero();
    void barsStayInsideThePlot_data();
    void barsStayInsideThePlot();
    void titleLinesStackAtTheTop();
    void clearingEmptiesTheChart();
    void leftWallIsWhiteAndBackWallClear();
    void backgroundDoesNotShowThrough();
};

// Speed has no row because its value is 0, which leaves no front face to sample.
void TRatingsChartTest::frontFaceHasTheBarColour_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("color");
    QTest::newRow("Hit Points") << 0 << Yellow;
    QTest::newRow("Attack") << 1 << Red;
    QTest::newRow("Defence") << 2 << Grey;
    QTest::newRow("Special") << 4 << Blue;
}

void TRatingsChartTest::frontFaceHasTheBarColour() {
    QFETCH(int, index);
    QFETCH(QColor, color);
    TRatingsChart chart;
    SetUpChart(chart);
    AddFiveBars(chart);

    const QRect face = chart.BarFrontRect(index);
    // Checked before sampling, since the centre of an empty rectangle would be a pixel unrelated
    // to the bar.
    QVERIFY(!face.isEmpty());
    QCOMPARE(Grab(chart).pixelColor(face.center()), color);
}

void TRatingsChartTest::topAndSideFacesAreDarkerShades_data() {
    frontFaceHasTheBarColour_data();
}

void TRatingsChartTest::topAndSideFacesAreDarkerShades() {
    QFETCH(int, index);
    QFETCH(QColor, color);
    TRatingsChart chart;
    SetUpChart(chart);
    AddFiveBars(chart);

    const QRect face = chart.BarFrontRect(index);
    const QImage image = Grab(chart);
    // The bars have depth going up and to the right, so two pixels beyond the front face lie on
    // the top face and the side face. A depth below two pixels would make these samples miss.
    const QColor top = image.pixelColor(face.center().x(), face.top() - 2);
    const QColor side = image.pixelColor(face.right() + 2, face.center().y());
    for (const QColor& shade : {top, side}) {
        // A grey has no hue and reports -1, so for the Defence row this compares -1 with -1 and
        // only the brightness check tells the faces apart.
        QCOMPARE(shade.hsvHue(), color.hsvHue());
        QVERIFY2(shade.value() < color.value(), qPrintable(shade.name()));
    }
}

void TRatingsChartTest::barHeightIsProportionalToValue_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("value");
    QTest::newRow("6") << 0 << 6.0;
    QTest::newRow("3") << 1 << 3.0;
    QTest::newRow("1.5") << 2 << 1.5;
    QTest::newRow("4") << 4 << 4.0;
}

void TRatingsChartTest::barHeightIsProportionalToValue() {
    QFETCH(int, index);
    QFETCH(double, value);
    TRatingsChart chart;
    SetUpChart(chart);
    AddFiveBars(chart);

    const QRect plot = chart.PlotRect();
    const QRect face = chart.BarFrontRect(index);
    QCOMPARE(face.bottom(), plot.bottom());
    // The axis starts at 0 here, so a bar takes the share value / AxisMaximum of the plot: 3 of 6
    // is half its height and 1.5 a quarter.
    const double expected = value / TRatingsChart::AxisMaximum * plot.height();
    QVERIFY2(qAbs(face.height() - expected) <= 1,
             qPrintable(QString("height %1, expected %2").arg(face.height()).arg(expected)));
}

void TRatingsChartTest::barOfSixFillsThePlot() {
    TRatingsChart chart;
    SetUpChart(chart);
    AddFiveBars(chart);

    const QRect six = chart.BarFrontRect(0);
    const QRect three = chart.BarFrontRect(1);
    QCOMPARE(six.top(), chart.PlotRect().top());
    QCOMPARE(six.bottom(), chart.PlotRect().bottom());
    // Doubling a rounded half can be one off: in a plot 101 pixels high, the bar of 3 is 50 or 51
    // high, which gives 100 or 102.
    QVERIFY2(qAbs(six.height() - 2 * three.height()) <= 1,
             qPrintable(QString("%1 and %2").arg(six.height()).arg(three.height())));
}

void TRatingsChartTest::valueAboveSixIsClipped_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("6.5") << 6.5;
    QTest::newRow("9") << 9.0;
    QTest::newRow("255") << 255.0;
}

void TRatingsChartTest::valueAboveSixIsClipped() {
    QFETCH(double, value);
    TRatingsChart chart;
    SetUpChart(chart);
    AddFiveBars(chart, {value, 3, 1.5, 0, 4});
    TRatingsChart six;
    SetUpChart(six);
    AddFiveBars(six);

    const QRect face = chart.BarFrontRect(0);
    QCOMPARE(face, six.BarFrontRect(0));
    // Nothing of the bar's colour above the plot.
    const QRect above(face.left(), 0, face.width(), chart.PlotRect().top());
    // The top face of a full bar does lie above the plot, but in a darker shade, so only an exact
    // match with Yellow would mean that the front face sticks out.
    QCOMPARE(CountPixels(Grab(chart), above, [](const QColor& pixel) { return pixel == Yellow; }),
             0);
}

void TRatingsChartTest::barWithoutHeightDrawsNothing_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("automatic");
    QTest::newRow("zero") << 0.0 << false;
    QTest::newRow("zero, automatic minimum") << 0.0 << true;
    QTest::newRow("below the minimum") << -2.0 << false;
}

void TRatingsChartTest::barWithoutHeightDrawsNothing() {
    QFETCH(double, value);
    QFETCH(bool, automatic);
    TRatingsChart chart;
    SetUpChart(chart);
    chart.SetAutomaticMinimum(automatic);
    chart.AddBar(value, "Speed", Red);

    // An empty front face does not prove that the top and side faces are left out too, so the
    // whole image is searched for colour as well.
    QVERIFY(chart.BarFrontRect(0).isEmpty());
    QCOMPARE(CountPixels(Grab(chart), chart.rect(), IsColoured), 0);
}

// The automatic minimum follows the lowest value without rounding, here -2.5, and is 0 when there
// are no bars. The fixed minimum stays 0 even with a negative bar.
void TRatingsChartTest::axisMinimum_data() {
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<double>("minimum");
    const QList<double> positive = {6, 3, 1.5, 0, 4};
    const QList<double> negative = {6, -2.5, 1.5, 0, 4};
    QTest::newRow("fixed, non-negative bars") << positive << false << 0.0;
    QTest::newRow("automatic, non-negative bars") << positive << true << 0.0;
    QTest::newRow("fixed, a negative bar") << negative << false << 0.0;
    QTest::newRow("automatic, a negative bar") << negative << true << -2.5;
    QTest::newRow("automatic, no bars") << QList<double>() << true << 0.0;
}

void TRatingsChartTest::axisMinimum() {
    QFETCH(QList<double>, values);
    QFETCH(bool, automatic);
    QFETCH(double, minimum);
    TRatingsChart chart;
    chart.SetAutomaticMinimum(automatic);
    for (const double value : values)
        chart.AddBar(value, "Attack", Red);

    QCOMPARE(chart.AxisMinimum(), minimum);
}

void TRatingsChartTest::negativeBarGrowsDownFromZero() {
    TRatingsChart chart;
    SetUpChart(chart);
    chart.SetAutomaticMinimum(true);
    chart.AddBar(6, "Hit Points", Yellow);
    chart.AddBar(-2, "Attack", Red);

    const QRect plot = chart.PlotRect();
    const QRect up = chart.BarFrontRect(0);
    const QRect down = chart.BarFrontRect(1);
    QCOMPARE(up.top(), plot.top());
    // bottom() is the last row inside the rectangle, so the + 1 means that the two faces meet at
    // the zero line with neither gap nor overlap.
    QCOMPARE(down.top(), up.bottom() + 1);
    QCOMPARE(down.bottom(), plot.bottom());
    // The axis spans 8 from -2 to 6.
    QVERIFY(qAbs(up.height() - plot.height() * 6.0 / 8) <= 1);
    QVERIFY(qAbs(down.height() - plot.height() * 2.0 / 8) <= 1);
    QCOMPARE(Grab(chart).pixelColor(down.center()), Red);
}

void TRatingsChartTest::barsStayInsideThePlot_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("creature window") << QSize(289, 153);
    QTest::newRow("large") << QSize(640, 480);
    QTest::newRow("narrow") << QSize(150, 300);
}

void TRatingsChartTest::barsStayInsideThePlot() {
    QFETCH(QSize, size);
    TRatingsChart chart;
    SetUpChart(chart, size);
    chart.AddTitleLine("Pokémon Stats for Pikachu");
    AddFiveBars(chart, {6, 3, 9, 0, 4});

    const QRect plot = chart.PlotRect();
    QVERIFY(chart.rect().contains(plot));
    int previousRight = plot.left() - 1;
    // Bar 3 has the value 0 and so no face whose place could be compared.
    for (const int index : {0, 1, 2, 4}) {
        const QRect face = chart.BarFrontRect(index);
        QVERIFY(plot.contains(face));
        QVERIFY(face.left() > previousRight);  // left to right, apart from each other
        previousRight = face.right();
    }
}

void TRatingsChartTest::titleLinesStackAtTheTop() {
    TRatingsChart chart;
    SetUpChart(chart);
    AddFiveBars(chart);
    const int untitledTop = chart.PlotRect().top();
    chart.AddTitleLine("Pokémon Stats");
    const int oneLineTop = chart.PlotRect().top();
    chart.AddTitleLine("for Pikachu");

    QCOMPARE(chart.TitleLines(), QStringList({"Pokémon Stats", "for Pikachu"}));
    // Each line moves the plot down by about its height (the depth may shrink a little).
    const int lineHeight = QFontMetrics(chart.font()).height();
    // Differences are compared, so the chart's margins do not matter. With a line height of 15,
    // each title line may move the plot by 8 to 17 pixels.
    for (const int lineMove : {oneLineTop - untitledTop, chart.PlotRect().top() - oneLineTop}) {
        QVERIFY2(lineMove > lineHeight / 2 && lineMove <= lineHeight + 2,
                 qPrintable(QString("moved by %1").arg(lineMove)));
    }
    // The title is written above the plot's back wall.
    const QRect titleArea(0, 0, chart.width(), oneLineTop - untitledTop);
    const auto isDark = [](const QColor& pixel) { return pixel.value() < 100; };
    QVERIFY(CountPixels(Grab(chart), titleArea, isDark) > 0);
}

void TRatingsChartTest::clearingEmptiesTheChart() {
    TRatingsChart chart;
    SetUpChart(chart);
    chart.AddTitleLine("Pokémon Stats for Pikachu");
    AddFiveBars(chart);
    TRatingsChart fresh;
    SetUpChart(fresh);

    chart.ClearBars();
    chart.ClearTitle();
    QCOMPARE(chart.BarCount(), 0);
    QVERIFY(chart.TitleLines().isEmpty());
    // Comparing whole images also finds leftovers that the two checks above miss, such as a plot
    // still lowered by the old title. It needs both charts to have the same size and font.
    QCOMPARE(Grab(chart), Grab(fresh));
}

void TRatingsChartTest::leftWallIsWhiteAndBackWallClear() {
    TRatingsChart chart;
    SetUpChart(chart);
    const QRect plot = chart.PlotRect();
    const QImage image = Grab(chart);
    const QColor window = chart.palette().color(QPalette::Window);
    // With a white window colour, the two checks below could not tell a white wall from a clear
    // one.
    QVERIFY(window != Qt::white);

    // Grid lines cross the walls; the rest of a column through them has the wall's colour.
    const QRect leftWall(plot.left() + 1, plot.top(), 1, plot.height());
    const QRect backWall(plot.center().x(), plot.top(), 1, plot.height());
    const auto isWhite = [](const QColor& pixel) { return pixel == Qt::white; };
    const auto isWindow = [&window](const QColor& pixel) { return pixel == window; };
    // Three quarters leaves room for the grid lines: in a plot 100 pixels high, at least 76 must
    // match.
    QVERIFY(CountPixels(image, leftWall, isWhite) > plot.height() * 3 / 4);
    QVERIFY(CountPixels(image, backWall, isWindow) > plot.height() * 3 / 4);
}

void TRatingsChartTest::backgroundDoesNotShowThrough() {
    // The parent must be declared before the chart. Locals are destroyed in reverse order, so the
    // chart detaches itself first; otherwise the parent would delete its child, which lives on the
    // stack.
    TMagentaWidget parent;
    parent.resize(320, 200);
    TRatingsChart chart(&parent);
    SetUpChart(chart);
    // At this position the chart ends at 299 by 173, inside the parent's 320 by 200, so its whole
    // area is in the grabbed image.
    chart.move(10, 20);
    chart.AddTitleLine("Pokémon Stats for Pikachu");
    AddFiveBars(chart);

    const auto isMagenta = [](const QColor& pixel) { return pixel == QColor(Qt::magenta); };
    const QImage image = Grab(parent);
    // Shows that the parent's magenta is painted and recognised, without which the count of 0
    // below would prove nothing.
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::magenta));
    QCOMPARE(CountPixels(image, chart.geometry(), isMagenta), 0);
    QCOMPARE(image.pixelColor(chart.geometry().topLeft()), chart.palette().color(QPalette::Window));
}

// Supplies main() with the application object that widgets need. The .moc include follows because
// the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TRatingsChartTest)
#include "RatingsChartTest.moc"
