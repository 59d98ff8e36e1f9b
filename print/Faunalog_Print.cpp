/*
 * Builds the small print window and carries out its two buttons. Printing runs in a fixed order:
 * the main window must first agree to leave the creature it shows, then show the selected one
 * again, and only then does the print dialog open. A refusal at one of these steps ends the click
 * with nothing printed. The accepted job goes to PrintShownCreature with the data module's
 * printer.
 */
#include "print/Faunalog_Print.h"

#include <QCheckBox>
#include <QPushButton>
#include <algorithm>

#include "common/CreatureWindow.h"
#include "common/Faunalog_Module.h"
#include "common/MessageBoxes.h"
#include "common/ScreenCentre.h"
#include "print/PrintJob.h"
#include "widgets/ControlPlacement.h"
#include "widgets/ListBox.h"

namespace {

QFont ButtonFont() {
    return PixelFont(QStringLiteral("Times New Roman"), 13, true);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left,
                        int top, int width, int height) {
    QPushButton* button = Place(new QPushButton(caption, parent), name, left, top, width, height);
    button->setFont(ButtonFont());
    button->setAutoDefault(true);  // Enter clicks the button that has the focus
    return button;
}

}  // namespace

TPrintForm::TPrintForm(TCreatureWindow& faunalog, TMyDataModule& dataModule, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      Faunalog(faunalog),
      DataModule(dataModule) {
    setObjectName(QStringLiteral("PrintForm"));
    setWindowTitle(QStringLiteral("Print Data Sheet"));
    setFixedSize(179, 96);
    const QFont windowFont = PixelFont(QStringLiteral("MS Sans Serif"), 11);
    setFont(windowFont);

    // The doubled ampersand shows as a single one; Qt would take a lone one as the mark of a
    // shortcut key.
    TmHmCheck = new QCheckBox(QStringLiteral("Include Tm's && Hm's Sheet"), this);
    TmHmCheck->setObjectName(QStringLiteral("TmHmCheck"));
    // Our fonts may need more room for the caption than the designed 145 pixels: the check
    // box widens, and moves left only where the window's edge would cut the caption off.
    const int checkWidth = std::max(145, TmHmCheck->sizeHint().width());
    // The window is 179 wide. A box of 145 ends at 161 and stays at 16; one of 170 would end at
    // 186, so it is centred at 4. A box wider than the window starts at 0 instead of a negative
    // position.
    const int checkLeft = 16 + checkWidth <= width() ? 16 : std::max(0, (width() - checkWidth) / 2);
    TmHmCheck->setGeometry(checkLeft, 16, checkWidth, 17);
    PrintSetupButton =
        MakeButton(this, "PrintSetupButton", QStringLiteral("Printer Setup"), 40, 48, 97, 17);
    PrintData =
        MakeButton(this, "PrintData", QString::fromUtf8("Print Pokémon Data"), 24, 72, 129, 17);

    connect(PrintSetupButton, &QPushButton::clicked, this,
            Guarded(this, [this] { PrintSetupButtonClick(); }));
    connect(PrintData, &QPushButton::clicked, this, Guarded(this, [this] { PrintDataClick(); }));
}

void TPrintForm::showEvent(QShowEvent* event) {
    // Qt sends a show event each time the window is shown, so the flag keeps later ones from
    // undoing a move by the user.
    if (!Centred) {
        Centred = true;
        MoveToScreenCentre(this);
    }
    QWidget::showEvent(event);
}

void TPrintForm::PrintSetupButtonClick() {
    DataModule.RunPrinterSetup();
}

void TPrintForm::PrintDataClick() {
    const bool withMachines = TmHmCheck->isChecked();
    if (!Faunalog.LeaveShownCreature()) {
        return;
    }
    // Said before the print dialog is filled in, not after.
    if (!Faunalog.ShowSelectedAgain()) {
        ShowErrorBox(this, QString::fromUtf8("No Pokémon was selected in the Pokémon List"));
        return;
    }
    // The 2 or 1 agrees with the page limit that PrintShownCreature holds the first page of the
    // range to, so both must come from the same reading of the check box.
    if (!DataModule.RunPrintDialog(withMachines ? 2 : 1)) {
        return;
    }
    PrintShownCreature(Faunalog, DataModule.Printer(), withMachines);
}
