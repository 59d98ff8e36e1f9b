/*
 * Builds the screen-reader interfaces of the program's own controls. The factory at the end picks
 * one by class name: page tabs, a chart, a plain widget interface with a fitting role, or null for
 * a name it does not know. The page tabs are one widget that paints its tabs itself, so no QObject
 * stands for a single tab. Their interface therefore makes a child for a tab when it is first
 * asked for, registers it with Qt and keeps its id, and that child reads caption, place and state
 * from the widget by its index.
 */
#include "widgets/Accessibility.h"

#include <QAccessibleWidget>
#include <QHash>

#include "widgets/PageControl.h"
#include "widgets/RatingsChart.h"

namespace {

// One tab of the page tabs; a screen reader can also choose it.
class TAccessibleTab : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    TAccessibleTab(TPageTabs* tabs, int index) : Tabs(tabs), Index(index) {}

    // Qt reaches the action interface only through this cast. The static_cast is needed because
    // the class has two bases: the pointer handed out must be to the action part, not to the start
    // of the object.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    // False once the widget is gone or the index lies past the last tab. The other methods use
    // Tabs unchecked, so this must hold before they are called.
    bool isValid() const override { return Tabs && Index < Tabs->Count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Tabs->window()->windowHandle(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Tabs);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        // The caption is read as it is shown, "&Map" as "Map"; every other kind of text is empty.
        return t == QAccessible::Name ? CaptionShown(Tabs->Caption(Index)) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QRect tab = Tabs->TabRect(Index);
        // TabRect is in the widget's coordinates, while a screen reader works in those of the
        // screen.
        return {Tabs->mapToGlobal(tab.topLeft()), tab.size()};
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        // The keyboard focus belongs to the tabs as a whole, so only the current tab can report
        // it.
        state.selected = Index == Tabs->Current();
        state.focused = state.selected && Tabs->hasFocus();
        state.invisible = !Tabs->isVisible();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            // Takes the same path as a click, so the page turns with the tab.
            Tabs->SetCurrent(Index);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    // Becomes null by itself when the widget is destroyed, which isValid relies on.
    QPointer<TPageTabs> Tabs;
    int Index;
};

class TAccessiblePageTabs : public QAccessibleWidget {
  public:
    explicit TAccessiblePageTabs(TPageTabs* tabs)
        : QAccessibleWidget(tabs, QAccessible::PageTabList) {}
    // The tab interfaces have no QObject whose end would remove them from Qt's cache, so they are
    // deleted here by the ids that child() kept.
    ~TAccessiblePageTabs() override {
        for (QAccessible::Id id : std::as_const(Children)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    // Named by the current page, unless named otherwise.
    QString text(QAccessible::Text t) const override {
        const QString text = QAccessibleWidget::text(t);
        return t == QAccessible::Name && text.isEmpty()
                   ? CaptionShown(Tabs()->Caption(Tabs()->Current()))
                   : text;
    }

    int childCount() const override { return Tabs()->Count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // A tab is registered once and found again by its index, so asking twice gives the same
        // interface.
        if (!Children.contains(index)) {
            Children.insert(
                index, QAccessible::registerAccessibleInterface(new TAccessibleTab(Tabs(), index)));
        }
        return QAccessible::accessibleInterface(Children.value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Only tabs that child() has already made can match; any other interface gives -1.
        for (auto it = Children.cbegin(); it != Children.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child) {
                return it.key();
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point comes in screen coordinates and the tab rectangles are in the widget's. A
        // point beside the tabs gives null.
        const QPoint point = Tabs()->mapFromGlobal(QPoint(x, y));
        for (int index = 0; index < childCount(); ++index) {
            if (Tabs()->TabRect(index).contains(point)) {
                return child(index);
            }
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        // With no tabs yet the current index is -1, which child() answers with null.
        return Tabs()->hasFocus() ? child(Tabs()->Current()) : nullptr;
    }

  private:
    // The constructor takes only a TPageTabs, so the cast back holds.
    TPageTabs* Tabs() const { return static_cast<TPageTabs*>(widget()); }

    // The id of each tab interface made so far, by tab index; mutable because child() is const and
    // fills it on demand.
    mutable QHash<int, QAccessible::Id> Children;
};

// A ratings chart is named by its title, or by its own name while it has none, and its
// description reads its ratings.
class TAccessibleChart : public QAccessibleWidget {
  public:
    explicit TAccessibleChart(TRatingsChart* chart)
        : QAccessibleWidget(chart, QAccessible::Chart) {}

    QString text(QAccessible::Text t) const override {
        const auto* chart = static_cast<const TRatingsChart*>(widget());
        if (t == QAccessible::Name && !chart->TitleLines().isEmpty()) {
            // A title set in two lines, "Large" and "cats", is read as "Large cats".
            return chart->TitleLines().join(QLatin1Char(' '));
        }
        if (t == QAccessible::Description) {
            return chart->RatingsText();
        }
        return QAccessibleWidget::text(t);
    }
};

}  // namespace

// Qt asks first with the object's own class name and then with those of its base classes. Null for
// an unknown name lets that search go on, and a class derived from one named here is still
// described. Qt's cache takes over the interface returned.
QAccessibleInterface* FaunalogAccessibleFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) {
        return nullptr;
    }
    if (className == QLatin1String("TPageTabs")) {
        return new TAccessiblePageTabs(static_cast<TPageTabs*>(widget));
    }
    if (className == QLatin1String("TRatingsChart")) {
        return new TAccessibleChart(static_cast<TRatingsChart*>(widget));
    }
    // Controls that a plain widget's interface describes, given their role.
    static const QHash<QString, QAccessible::Role> roles = {
        {QStringLiteral("TPictureBox"), QAccessible::Graphic},
        {QStringLiteral("TColourPanel"), QAccessible::Button},
        {QStringLiteral("TLinkLabel"), QAccessible::Link},
        {QStringLiteral("THotSpot"), QAccessible::Button},  // a place on the map
    };
    const auto role = roles.constFind(className);
    return role == roles.cend() ? nullptr : new QAccessibleWidget(widget, *role);
}
