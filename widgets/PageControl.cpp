/*
 * Shows one of several pages under a bar of tabs that can take more than one row. TPageTabs keeps
 * the captions and the current tab, TPageControl the stack of pages, and both use the same
 * indexes. Clicks, keys and code all turn the page through TPageTabs::SetCurrent, whose
 * CurrentChanged signal switches the stack. For the layout the control asks the bar how high its
 * rows are at a given width, places it and gives the rest to the pages. The bar keeps a rectangle
 * for each tab, which painting and hit tests read.
 */
#include "widgets/PageControl.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStylePainter>

#include "widgets/TabRows.h"

namespace {

constexpr int TabHPadding = 6;  // free pixels left and right of a caption
constexpr int TabVPadding = 3;  // above and below it
constexpr int BarInset = 2;     // the tabs keep this far from the control's ends
constexpr int FrameWidth = 2;   // of the frame around the pages

}  // namespace

// Takes out the mnemonic marks: "&Map" gives "Map" and "A && B" gives "A & B". A single "&" at the
// very end has nothing to mark and stays.
QString CaptionShown(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;  // "&x" shows x, "&&" shows "&"
        }
        shown += caption[i];
    }
    return shown;
}

TPageControl::TPageControl(QWidget* parent) : QWidget(parent) {
    Tabs = new TPageTabs(this);
    Tabs->setObjectName(QStringLiteral("PageTabs"));
    Pages = new QStackedWidget(this);
    connect(Tabs, &TPageTabs::CurrentChanged, Pages, &QStackedWidget::setCurrentIndex);
}

void TPageControl::addTab(QWidget* page, const QString& caption) {
    page->setAccessibleName(CaptionShown(caption));
    // The stack makes its first page current by itself, which matches AddTab choosing tab 0
    // without a signal. Page and tab must be added together, or their indexes drift apart.
    Pages->addWidget(page);
    Tabs->AddTab(caption);
    LayOut();
}

int TPageControl::count() const {
    return Pages->count();
}

QWidget* TPageControl::widget(int index) const {
    return Pages->widget(index);
}

QString TPageControl::tabText(int index) const {
    return Tabs->Caption(index);
}

int TPageControl::currentIndex() const {
    return Tabs->Current();
}

QWidget* TPageControl::currentWidget() const {
    return Pages->currentWidget();
}

void TPageControl::setCurrentIndex(int index) {
    Tabs->SetCurrent(index);
}

void TPageControl::setCurrentWidget(QWidget* page) {
    // A page that is not in the stack has index -1, which SetCurrent ignores.
    setCurrentIndex(Pages->indexOf(page));
}

void TPageControl::resizeEvent(QResizeEvent*) {
    LayOut();
}

// The tabs take their new font first, then the rows are measured again.
void TPageControl::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        LayOut();
    }
    QWidget::changeEvent(event);
}

// A control of 300 by 200 whose tabs need 40 pixels gets a bar 296 wide at x = 2, a frame 160 high
// below it, and pages of 296 by 156 inside the frame. The height is asked for the width about to
// be set, since the bar still has its old one.
void TPageControl::LayOut() {
    const int barWidth = width() - 2 * BarInset;
    const int barHeight = Tabs->HeightForWidth(barWidth);
    Tabs->setGeometry(BarInset, 0, barWidth, barHeight);
    const QRect frame(0, barHeight, width(), height() - barHeight);
    Pages->setGeometry(frame.adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth));
    // The frame is painted by this widget, so it must be redrawn when the bar's height changes
    // even if the control keeps its size.
    update();
}

void TPageControl::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = QRect(0, Tabs->height(), width(), height() - Tabs->height());
    frame.lineWidth = FrameWidth;
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarRect = Tabs->geometry();
    frame.tabBarSize = Tabs->size();
    // TabRect is in the bar's coordinates; the frame is drawn in the control's.
    frame.selectedTabRect = Tabs->TabRect(Tabs->Current()).translated(Tabs->pos());
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

TPageTabs::TPageTabs(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is held, and the hovered tab would not be
    // followed.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

void TPageTabs::AddTab(const QString& caption) {
    Captions << caption;
    // The first tab becomes current without CurrentChanged; tabs added later leave the choice
    // alone.
    if (CurrentTab < 0) {
        CurrentTab = 0;
    }
    LayOut();
}

void TPageTabs::SetCurrent(int index) {
    // Callers rely on this check: a click beside the tabs passes -1, and the arrow keys step past
    // either end.
    if (index < 0 || index >= Count() || index == CurrentTab) {
        return;
    }
    CurrentTab = index;
    // The current tab is an input of the row placement, so the rows may change with it. This comes
    // before the signal so that listeners find the new rectangles.
    LayOut();
    emit CurrentChanged(index);
    // The widget focus does not move when the tab changes, so a screen reader has to be told that
    // it is now on another child.
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    }
}

int TPageTabs::RowHeight() const {
    return fontMetrics().height() + 2 * TabVPadding;
}

// Each caption is measured once for each font: every layout of the window asks for the widths,
// and each tab added measures only its own caption.
const std::vector<int>& TPageTabs::TabWidths() const {
    if (Widths.size() < size_t(Captions.size())) {
        const QFontMetrics metrics = fontMetrics();
        for (qsizetype tab = qsizetype(Widths.size()); tab < Captions.size(); ++tab) {
            // A caption 50 pixels wide makes a tab of 50 + 2 * 6 = 62. Appending in order keeps
            // each width at its caption's index.
            Widths.push_back(metrics.horizontalAdvance(CaptionShown(Captions[tab])) +
                             2 * TabHPadding);
        }
    }
    return Widths;
}

// Works out the rows without touching Rects, so the control can ask before it resizes the bar.
// With a font 16 pixels high a row is 16 + 2 * 3 = 22, and two rows are 44.
int TPageTabs::HeightForWidth(int width) const {
    return TabRowCount(PlaceTabsInRows(TabWidths(), width, CurrentTab)) * RowHeight();
}

QRect TPageTabs::TabRect(int index) const {
    // An index without a tab, such as -1 while there are none, gives an empty rectangle.
    return Rects.value(index);
}

void TPageTabs::LayOut() {
    const std::vector<TTabPlace> places = PlaceTabsInRows(TabWidths(), width(), CurrentTab);
    const int rowHeight = RowHeight();
    // A position in Rects is used as the tab index when painting and hit testing, so the places
    // must come in caption order.
    Rects.clear();
    for (const TTabPlace& place : places) {
        Rects << QRect(place.Left, place.Row * rowHeight, place.Width, rowHeight);
    }
    update();
}

int TPageTabs::TabAt(const QPoint& point) const {
    for (int tab = 0; tab < Rects.size(); ++tab) {
        if (Rects[tab].contains(point)) {
            return tab;
        }
    }
    return -1;
}

void TPageTabs::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    const int rowHeight = RowHeight();
    for (int tab = 0; tab < Rects.size(); ++tab) {
        const QRect& place = Rects[tab];
        QStyleOptionTab option;
        option.initFrom(this);
        // initFrom copies the state of the whole widget, which would mark every tab as focused or
        // hovered; the flags are put back below for the one tab each belongs to.
        option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        option.shape = QTabBar::RoundedNorth;
        option.rect = place;
        option.row = place.top() / rowHeight;
        const bool first = place.left() == 0;
        // QRect::right() is left + width - 1, so a tab that reaches the edge of a bar 296 wide has
        // right 295.
        const bool last = place.right() == width() - 1;
        option.position = first && last ? QStyleOptionTab::OnlyOneTab
                          : first       ? QStyleOptionTab::Beginning
                          : last        ? QStyleOptionTab::End
                                        : QStyleOptionTab::Middle;
        if (tab == CurrentTab) {
            option.state |= QStyle::State_Selected;
            if (hasFocus()) {
                option.state |= QStyle::State_HasFocus;
            }
        }
        if (tab == HoveredTab) {
            option.state |= QStyle::State_MouseOver;
        }
        // The style draws the tab; the caption goes in whole, centred, with the small margins
        // of the system's tabs rather than the style's wider ones.
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        painter.drawItemText(place, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                             Captions[tab], QPalette::WindowText);
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = place.adjusted(3, 3, -3, -2);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
}

void TPageTabs::resizeEvent(QResizeEvent*) {
    LayOut();
}

void TPageTabs::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        SetCurrent(TabAt(event->position().toPoint()));
    }
}

void TPageTabs::mouseMoveEvent(QMouseEvent* event) {
    const int hovered = TabAt(event->position().toPoint());
    // Repaints only when the pointer passes to another tab or off the tabs, not on each move.
    if (hovered != HoveredTab) {
        HoveredTab = hovered;
        update();
    }
}

void TPageTabs::leaveEvent(QEvent*) {
    HoveredTab = -1;
    update();
}

void TPageTabs::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            // Stepping stops at the first and last tab, since SetCurrent ignores an index outside
            // the range.
            SetCurrent(CurrentTab - 1);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            SetCurrent(CurrentTab + 1);
            break;
        case Qt::Key_Home:
            SetCurrent(0);
            break;
        case Qt::Key_End:
            SetCurrent(Count() - 1);
            break;
        default:
            // The base class ignores the key, so it goes on to the parents; Esc reaches the window
            // this way.
            QWidget::keyPressEvent(event);
    }
}

void TPageTabs::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // TabWidths measures only the captions that have no width yet, so the old widths must go
        // before the new layout.
        Widths.clear();
        LayOut();
    }
    QWidget::changeEvent(event);
}
