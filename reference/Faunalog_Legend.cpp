#include "reference/Faunalog_Legend.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

#include "widgets/ControlPlacement.h"

namespace {

QFont LegendFont() {
    return PixelFont(QStringLiteral("Times New Roman"), 13, true);
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption, int left,
                     int width) {
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(QLatin1String(name));
    group->setFont(LegendFont());
    group->setGeometry(left, 8, width, 169);
    return group;
}

QLabel* MakeLabel(QGroupBox* group, const char* name, const QString& caption, int top) {
    auto* label = new QLabel(caption, group);
    label->setObjectName(QLatin1String(name));
    label->setFont(LegendFont());
    label->move(16, top);
    label->resize(label->sizeHint().width(), 15);
    return label;
}

// Where our fonts make a label longer than its group leaves room for, the group's labels
// move left together to give it the room; the group keeps its designed size.
void FitLabels(QGroupBox* group) {
    const QList<QLabel*> labels = group->findChildren<QLabel*>();
    int widest = 0;
    for (const QLabel* label : labels) {
        widest = std::max(widest, label->width());
    }
    const int left = std::clamp(group->width() - 4 - widest, 4, 16);
    for (QLabel* label : labels) {
        label->move(left, label->y());
    }
}

}  // namespace

TLegendForm::TLegendForm(QWidget* parent)
    : TMadeWhenShown(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("LegendForm"));
    setWindowTitle(QStringLiteral("Evolution Legend"));
    const QFont base = PixelFont(QStringLiteral("MS Sans Serif"), 11);
    setFont(base);
    setFixedSize(292, 178);
    // The legend holds no control: the window itself takes the focus whenever it is
    // active, so that keys reach it.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
}

void TLegendForm::MakeControls() {
    StoneLegBox = MakeGroup(this, "StoneLegBox", QStringLiteral("Stone Legend"), 0, 137);
    MoneLabel = MakeLabel(StoneLegBox, "MoneLabel", QStringLiteral("MS = Moon Stone"), 24);
    LeafLabel = MakeLabel(StoneLegBox, "LeafLabel", QStringLiteral("LS = Leaf Stone"), 48);
    FireLabel = MakeLabel(StoneLegBox, "FireLabel", QStringLiteral("FS = Fire Stone"), 72);
    WaterLabel = MakeLabel(StoneLegBox, "WaterLabel", QStringLiteral("WS = Water Stone"), 96);
    ThunderLabel =
        MakeLabel(StoneLegBox, "ThunderLabel", QStringLiteral("TS = Thunder Stone"), 120);
    SolarLabel = MakeLabel(StoneLegBox, "SolarLabel", QStringLiteral("SS = Solar Stone"), 144);

    OtherLegBox = MakeGroup(this, "OtherLegBox", QStringLiteral("Other Legend"), 144, 145);
    TradeLabel = MakeLabel(OtherLegBox, "TradeLabel", QStringLiteral("TD = Trade Evolution"), 24);
    HappyDayLabel =
        MakeLabel(OtherLegBox, "HappyDayLabel", QStringLiteral("HD = Happiness Day"), 48);
    HappyNightLabel =
        MakeLabel(OtherLegBox, "HappyNightLabel", QStringLiteral("HN = Happiness Night"), 72);
    HappinessLabel = MakeLabel(OtherLegBox, "HappinessLabel", QStringLiteral("HP = Happiness"), 96);
    NotAvailableLabel =
        MakeLabel(OtherLegBox, "NotAvailableLabel", QStringLiteral("NA = Not Available"), 120);

    FitLabels(StoneLegBox);
    FitLabels(OtherLegBox);
}

int TLegendForm::ShowBeside(const QWidget& owner) {
    move(owner.pos() + QPoint(7, 25));
    return exec();
}

// Closing by the close box ends the modal showing with OK; the window is only hidden.
void TLegendForm::closeEvent(QCloseEvent* event) {
    done(QDialog::Accepted);
    event->accept();
}
