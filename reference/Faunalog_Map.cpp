/*
 * Shows two world maps in one window, each a picture on its own panel with hot spots laid over it,
 * and a button that swaps the panels. The pointer drives the status bar: a move over a hot spot
 * writes the name of its place, and a move over the bare picture, caught by an event filter,
 * clears it. A click on a clickable spot asks the main window to list the creatures of that place,
 * and the number found decides whether the map closes. The controls must be created before the
 * second panel is hidden and the window's size fixed.
 */
#include "reference/Faunalog_Map.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QToolBar>
#include <vector>

#include "common/CreatureWindow.h"
#include "common/MessageBoxes.h"
#include "common/ScreenCentre.h"
#include "reference/HotSpot.h"
#include "reference/MapDrawing.h"
#include "widgets/ControlPlacement.h"
#include "widgets/PictureBox.h"

namespace {

constexpr int ToolBarHeight = 26;
constexpr int StatusBarHeight = 19;
constexpr int PanelHeight = 278;
constexpr int OldPanelWidth = 298;
constexpr int NewPanelWidth = 297;

// The map drawn at the screen's pixel density, so that its roads stay sharp on a screen that
// scales windows up.
QImage DrawMap(TWorldMap map, qreal pixelRatio) {
    const TMapPicture& picture = PictureOf(map);
    QSvgRenderer renderer(QByteArray::fromStdString(MapSvg(map)));
    // At a pixel ratio of 1.5, a picture 200 wide gets 300 pixels; the ratio set on the image
    // below makes Qt show it 200 wide again.
    QImage image(qRound(picture.Width * pixelRatio), qRound(picture.Height * pixelRatio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    // A new QImage holds uninitialised pixels, so whatever the drawing leaves uncovered needs a
    // background.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QFrame* MakePanel(QWidget* parent, const char* name, int width) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    // Only the size is set here; resizeEvent gives the panel its place.
    panel->resize(width, PanelHeight);
    return panel;
}

TPictureBox* MakeMapImage(QFrame* panel, const char* name, TWorldMap map) {
    const TMapPicture& picture = PictureOf(map);
    auto* image = new TPictureBox(panel);
    image->setObjectName(QLatin1String(name));
    image->setGeometry(picture.ControlLeft, picture.ControlTop, picture.ControlWidth,
                       picture.ControlHeight);
    image->SetPicture(DrawMap(map, panel->devicePixelRatioF()));
    // Without tracking, Qt sends move events only while a button is held, and the name of the last
    // place would stay in the status bar.
    image->setMouseTracking(true);
    return image;
}

// Hot spots are drawn only when this variable is set, to check that the places of the
// drawing lie under them.
bool HotSpotsOutlined() {
    // Set to an empty value, the variable still counts as set.
    return qEnvironmentVariableIsSet("FAUNALOG_SHOW_HOT_SPOTS");
}

}  // namespace

TMapForm::TMapForm(TCreatureWindow& faunalog, QWidget* parent)
    : TMadeWhenShown(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowCloseButtonHint),
      Faunalog(faunalog) {
    setObjectName(QStringLiteral("MapForm"));
    setWindowTitle(QString::fromUtf8("Pokémon World Map"));
    const QFont base = PixelFont(QStringLiteral("MS Sans Serif"), 11);
    setFont(base);
    // The height, 26 + 278 + 19 = 323, is the one FormCreate keeps; it replaces the width of 602.
    resize(602, ToolBarHeight + PanelHeight + StatusBarHeight);
}

// Drawing the two maps is most of the window's making.
void TMapForm::MakeControls() {
    // This comes first because FormCreate hides a panel that is made here.
    CreateControls();
    FormCreate();
}

void TMapForm::CreateControls() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    // The button sits at the tool bar's left edge, centred in its height: no handle, frame or
    // margin before it.
    ToolBar1->setMovable(false);
    ToolBar1->setStyleSheet(
        QStringLiteral("QToolBar { border: none; padding: 0px; margin: 0px; }"));
    ChangeMapButton = new QPushButton(QStringLiteral("Chnage Map"));
    ChangeMapButton->setObjectName(QStringLiteral("ChangeMapButton"));
    const QFont buttonFont = PixelFont(QStringLiteral("Times New Roman"), 13, true);
    ChangeMapButton->setFont(buttonFont);
    ChangeMapButton->setFixedSize(75, 22);
    ChangeMapButton->setAutoDefault(true);  // Enter clicks it when it has the focus
    ToolBar1->addWidget(ChangeMapButton);
    connect(ChangeMapButton, &QPushButton::clicked, this,
            Guarded(this, [this] { ChangeMapButtonClick(); }));

    OldWorldPanel = MakePanel(this, "OldWorldPanel", OldPanelWidth);
    OldWorldImage = MakeMapImage(OldWorldPanel, "OldWorldImage", TWorldMap::Old);
    NewWorldPanel = MakePanel(this, "NewWorldPanel", NewPanelWidth);
    NewWorldImage = MakeMapImage(NewWorldPanel, "NewWorldImage", TWorldMap::New);
    for (TPictureBox* image : {OldWorldImage, NewWorldImage}) {
        // Lets eventFilter see the pointer moving over the parts of a picture that no hot spot
        // covers.
        image->installEventFilter(this);
    }

    // The global table of places, not the member list of the same name. Each spot is made after
    // the picture on its panel and so lies above it; where two spots overlap, the later one in the
    // table is on top.
    for (const TMapPlace& place : ::HotSpots) {
        auto* spot =
            new THotSpot(place, place.Map == TWorldMap::Old ? OldWorldPanel : NewWorldPanel);
        connect(spot, &THotSpot::MouseMoved, this,
                Guarded(this, [this, spot] { HotSpotMouseMove(*spot); }));
        // Other spots still name their place under the pointer but do not react to a click.
        if (place.Clickable) {
            connect(spot, &THotSpot::MouseDown, this,
                    Guarded(this, [this, spot] { HotSpotMouseDown(*spot); }));
        }
        HotSpots << spot;
    }

    MapStatusBar = new QStatusBar(this);
    MapStatusBar->setObjectName(QStringLiteral("MapStatusBar"));
    MapStatusBar->setSizeGripEnabled(false);
}

void TMapForm::FormCreate() {
    // Leaves one panel on show, the state from which ChangeMapButtonClick starts.
    NewWorldPanel->hide();
    setFixedSize(300, height());
}

void TMapForm::resizeEvent(QResizeEvent*) {
    ToolBar1->setGeometry(0, 0, width(), ToolBarHeight);
    // In a window 300 wide, the old map's panel starts at 2 and ends at the right edge.
    OldWorldPanel->move(width() - OldPanelWidth, ToolBarHeight);  // aligned to the right
    NewWorldPanel->move(0, ToolBarHeight);                        // aligned to the left
    MapStatusBar->setGeometry(0, height() - StatusBarHeight, width(), StatusBarHeight);
}

void TMapForm::showEvent(QShowEvent*) {
    // Only the first showing centres the window; later ones leave it where it was moved.
    if (!Centred) {
        Centred = true;
        MoveToScreenCentre(this);
    }
    RunHandler(this, [this] { FormShow(); });
}

void TMapForm::FormShow() {
    const bool outlined = HotSpotsOutlined();
    for (THotSpot* spot : HotSpots) {
        spot->SetOutlineVisible(outlined);
    }
}

bool TMapForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove &&
        (watched == OldWorldImage || watched == NewWorldImage)) {
        RunHandler(this, [this] { MapImageMouseMove(); });
    }
    // The move is only observed: it is passed on, so the picture still receives it.
    return QWidget::eventFilter(watched, event);
}

void TMapForm::ChangeMapButtonClick() {
    // Each panel flips its own state, so exactly one shows as long as they start out opposite.
    // isHidden asks about the panel itself, whereas isVisible would also depend on the window.
    OldWorldPanel->setVisible(OldWorldPanel->isHidden());
    NewWorldPanel->setVisible(NewWorldPanel->isHidden());
}

void TMapForm::MapImageMouseMove() {
    MapStatusBar->clearMessage();
}

void TMapForm::HotSpotMouseMove(const THotSpot& spot) {
    // Given no timeout, the name stays until another message replaces it or the pointer reaches
    // the bare picture.
    MapStatusBar->showMessage(spot.PlaceText());
}

// Lists the creatures that live at the clicked place, under any of its names, each once, in
// file order. Nothing found: the full list comes back and the map stays open.
void TMapForm::HotSpotMouseDown(const THotSpot& spot) {
    const std::optional<int> found = Faunalog.ListOnly(
        [&](const TPokemonRecord& record) { return LivesAt(record, spot.Spot()); });
    // No value is not the same as none found: here the map stays open and its message is left
    // alone.
    if (!found) {
        return;
    }
    if (*found == 0) {
        // The list has just been narrowed to nothing, so it is restored before the message
        // explains why.
        Faunalog.ShowFullList();
        MapStatusBar->showMessage(QString::fromUtf8("No Pokémon live at ") + spot.PlaceText());
    } else {
        close();
    }
}
