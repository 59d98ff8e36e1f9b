#include "widgets/EnterKeyFilter.h"

#include <QKeyEvent>

namespace {

class EnterKeyFilter : public QObject {
  public:
    EnterKeyFilter(QLineEdit* edit, std::function<void()> handler)
        : QObject(edit), Edit(edit), Handler(std::move(handler)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != Edit || event->type() != QEvent::KeyPress) {
            return false;
        }
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) {
            return false;
        }
        Handler();
        Edit->insert(QStringLiteral(" "));
        return true;
    }

  private:
    QLineEdit* Edit;
    std::function<void()> Handler;
};

}  // namespace

void HandleEnterAsBlank(QLineEdit* edit, std::function<void()> handler) {
    edit->installEventFilter(new EnterKeyFilter(edit, std::move(handler)));
}
