#include "widgets/FocusRing.h"

#include <QApplication>
#include <QFocusFrame>
#include <QPainter>

namespace {

// The ring itself: an outer line in the window's text colour and an inner one in the
// highlight colour, so that it shows on any background. A focus frame, so that screen readers
// do not take it for a control; it is placed here, not by the frame's own following.
class TRingWidget : public QFocusFrame {
  public:
    explicit TRingWidget(QWidget* window) : QFocusFrame(window) {
        setObjectName(QStringLiteral("FocusRing"));
        setFocusPolicy(Qt::NoFocus);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::WindowText));
        painter.fillRect(rect().adjusted(1, 1, -1, -1), palette().color(QPalette::Highlight));
    }
};

}  // namespace

TFocusRing::TFocusRing(QObject* parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { Follow(now); });
}

void TFocusRing::Follow(QWidget* focus) {
    if (Target) {
        Target->removeEventFilter(this);
        Target->window()->removeEventFilter(this);
    }
    const bool ringed = focus && !focus->isWindow() && focus->window()->windowType() != Qt::Popup;
    Target = ringed ? focus : nullptr;
    if (!Target) {
        if (Ring) {
            Ring->hide();
        }
        return;
    }
    QWidget* window = Target->window();
    if (!Ring || Ring->parentWidget() != window) {
        delete Ring;
        Ring = new TRingWidget(window);
    }
    Target->installEventFilter(this);
    window->installEventFilter(this);
    Place();
}

void TFocusRing::Place() {
    if (!Target || !Target->isVisible()) {
        Ring->hide();
        return;
    }
    const QRect around = QRect(Target->mapTo(Target->window(), QPoint(0, 0)), Target->size())
                             .adjusted(-Thickness, -Thickness, Thickness, Thickness);
    Ring->setGeometry(around);
    const QRect inside = Ring->rect().adjusted(Thickness, Thickness, -Thickness, -Thickness);
    Ring->setMask(QRegion(Ring->rect()).subtracted(QRegion(inside)));
    Ring->raise();
    Ring->show();
}

bool TFocusRing::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
            if (Ring) {
                Place();
            }
            break;
        default:
            break;
    }
    return false;
}
