// The settings file "Config.JLC": read when the main window is created, written when it
// closes, and the configuration box whose choices it keeps.

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>

#include "common/CheckedSaveFile.h"
#include "common/MessageBoxes.h"
#include "common/RecordTextQt.h"
#include "common/ScreenCentre.h"
#include "data/RegularFile.h"
#include "main/Faunalog_Main.h"
#include "widgets/ColourPanel.h"

namespace {

const QColor SilverColour(192, 192, 192);

uint32_t ColourValue(const QColor& colour) {
    return BytesToColor({static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
                         static_cast<uint8_t>(colour.blue())});
}

QColor ColourOf(uint32_t value) {
    const TColorBytes bytes = ColorToBytes(value);
    return {bytes.Red, bytes.Green, bytes.Blue};
}

}  // namespace

QString TFaunalog::ConfigPath() const {
    return DataPath(QStringLiteral("\\Config.JLC"));
}

void TFaunalog::ReadSettings() {
    TRegularFile file(ConfigPath().toStdString());
    const std::string bytes = file.Read(TConfigRecord::Size);
    StartupConfig =
        DecodeConfig(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

void TFaunalog::ApplySettings() {
    if (!StartupConfig) {
        // The first start leaves an empty settings file; the first close fills it. A file
        // that exists, whatever it is, is left as it is.
        QFile(ConfigPath()).open(QIODevice::WriteOnly | QIODevice::NewOnly);
        ApplyDefaultSettings();
        return;
    }
    ApplyWindowSettings(WindowFromConfig(*StartupConfig, CollectSettings()));
}

void TFaunalog::ApplyDefaultSettings() {
    MoveToScreenCentre(this);
    WindowColour = SilverColour;
    FadeDirCombo->setCurrentIndex(0);
    FadeDirComboChange();
    BeginPokenum->setText(QStringLiteral("1"));
    OneColour->setChecked(true);
    ColorOneSet->SetColour(SilverColour);
}

// Each part counts as applied once it is; an error on the way (the start-up creature's cry
// may be damaged) leaves the parts after it as the record holds them (FormClose).
void TFaunalog::ApplyWindowSettings(const TWindowSettings& settings) {
    BeginPokenum->setText(QString::fromStdString(settings.StartNumberText));
    AppliedConfigParts |= StartNumberPart;
    SelectByNumber(std::stoll(settings.StartNumberText));
    FadeDirCombo->setCurrentIndex(settings.FadeIndex);
    FadeDirComboChange();
    AppliedConfigParts |= FadePart;
    TColourPanel* panels[] = {ColorOneSet, ColorTwoSet, ColorThreeSet};
    QRadioButton* choices[] = {OneColour, TwoColour, ThreeColour};
    choices[settings.ColourCount - 1]->setChecked(true);
    for (int panel = 0; panel < 3; ++panel) {
        panels[panel]->SetColour(ColourOf(settings.PanelColours[panel]));
    }
    AppliedConfigParts |= ColoursPart;
    move(x(), settings.Top);
    move(settings.Left, y());
    SavedPlace = QPoint(settings.Left, settings.Top);
    AppliedConfigParts |= PositionPart;
}

// A place saved on a larger screen, or centred on a smaller one, is brought inside the screen
// once the window is shown with its frame; the file keeps the saved place unless the user
// moves the window.
void TFaunalog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!PlacedOnScreen) {
        PlacedOnScreen = true;
        KeepInsideScreen(this);
        PlaceInside = pos();
    }
}

TWindowSettings TFaunalog::CollectSettings() const {
    TWindowSettings settings;
    settings.StartNumberText = ToRecordText(BeginPokenum->text());
    settings.FadeIndex = FadeDirCombo->currentIndex() == 1 ? 1 : 0;
    settings.ColourCount = ColourCount();
    const QPoint place = SavedPlace && pos() == PlaceInside ? *SavedPlace : pos();
    settings.Left = place.x();
    settings.Top = place.y();
    settings.PanelColours = {ColourValue(ColorOneSet->Colour()), ColourValue(ColorTwoSet->Colour()),
                             ColourValue(ColorThreeSet->Colour())};
    return settings;
}

void TFaunalog::FormClose() {
    const auto bytes = EncodeConfig(
        ConfigToStore(CollectSettings(), SettingsAfterStartup, StartupConfig, AppliedConfigParts));
    // A data folder that takes no new file (the user's own settings in a shared, read-only
    // folder) still has its settings file written, over the old one.
    QString error;
    if (!SaveWholeFile(
            ConfigPath(),
            QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())), error,
            TLockedFolder::WriteInPlace)) {
        ShowErrorBox(this, QStringLiteral("The settings could not be saved: ") + error);
    }
}

// Closing the main window ends the program, whatever other window is open or whatever
// transfer is running, unless the user keeps unsaved notes: the window then stays open.
void TFaunalog::closeEvent(QCloseEvent* event) {
    bool leave = true;
    RunHandler(this, [&] { leave = LeaveShownCreature(); });
    if (!leave) {
        event->ignore();
        return;
    }
    RunHandler(this, [this] { FormClose(); });
    event->accept();
    QCoreApplication::quit();
}
