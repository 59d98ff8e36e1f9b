#pragma once

#include <QStringList>
#include <QWidget>

class QStackedWidget;
class TPageTabs;

// Pages with a tab each, as the system's page control draws them: when the tabs do not fit
// on one row they stand on several rows above the pages, every caption whole, the current
// tab's row next to the pages. The pages take the rest of the control. A caption marks a
// shortcut letter with "&" and shows a doubled "&&" as one ampersand.
class TPageControl : public QWidget {
    Q_OBJECT
  public:
    explicit TPageControl(QWidget* parent = nullptr);

    void addTab(QWidget* page, const QString& caption);
    int count() const;
    QWidget* widget(int index) const;
    QString tabText(int index) const;
    int currentIndex() const;
    QWidget* currentWidget() const;
    void setCurrentIndex(int index);
    void setCurrentWidget(QWidget* page);

    TPageTabs* tabBar() const { return Tabs; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void LayOut();

    TPageTabs* Tabs;
    QStackedWidget* Pages;
};

// The tabs of a page control: a click or the arrow keys choose the current tab.
class TPageTabs : public QWidget {
    Q_OBJECT
  public:
    explicit TPageTabs(QWidget* parent = nullptr);

    void AddTab(const QString& caption);
    int Count() const { return int(Captions.size()); }
    QString Caption(int index) const { return Captions.value(index); }
    int Current() const { return CurrentTab; }
    void SetCurrent(int index);

    // Lays the tabs out on rows of the given width and gives the height they take.
    int HeightForWidth(int width) const;
    // Where a tab lies in the tab bar.
    QRect TabRect(int index) const;

  signals:
    void CurrentChanged(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    int RowHeight() const;
    const std::vector<int>& TabWidths() const;
    void LayOut();
    int TabAt(const QPoint& point) const;

    QStringList Captions;
    QList<QRect> Rects;
    mutable std::vector<int> Widths;  // of the tabs measured so far, in the current font
    int CurrentTab = -1;
    int HoveredTab = -1;
};

// A caption as it shows: the "&" that marks a shortcut letter dropped, "&&" as one "&".
QString CaptionShown(const QString& caption);
