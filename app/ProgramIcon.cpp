#include "app/ProgramIcon.h"

#include <QIconEngine>
#include <optional>

namespace {

// Draws and measures the program's icon, which it looks up the first time it is asked.
class TProgramIconEngine : public QIconEngine {
  public:
    TProgramIconEngine() = default;

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    // The size is in device pixels: the picture is made at that size, at a ratio of 1.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QString iconName() override { return Icon().name(); }
    bool isNull() override { return Icon().isNull(); }
    QString key() const override { return QStringLiteral("TProgramIconEngine"); }
    QIconEngine* clone() const override { return new TProgramIconEngine(*this); }

  private:
    TProgramIconEngine(const TProgramIconEngine& other) = default;

    const QIcon& Icon() {
        if (!Found) {
            Found = QIcon::fromTheme(QStringLiteral(PCFAUNALOG_APP_ID),
                                     QIcon(QStringLiteral(":/pcfaunalog.svg")));
        }
        return *Found;
    }

    std::optional<QIcon> Found;
};

}  // namespace

QIcon ProgramIcon() {
    return QIcon(new TProgramIconEngine);
}
