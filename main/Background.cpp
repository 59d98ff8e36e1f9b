// The main window's own surface: a fade of one, two or three colours behind the controls,
// and the configuration box that chooses it.

#include <QColorDialog>
#include <QComboBox>
#include <QPainter>
#include <QRadioButton>

#include "main/Fade.h"
#include "main/Faunalog_Main.h"
#include "widgets/ColourPanel.h"

namespace {

TColorBytes BytesOf(const QColor& colour) {
    return {static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
            static_cast<uint8_t>(colour.blue())};
}

}  // namespace

void TFaunalog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), WindowColour);

    // The fade runs from the first panel's colour to the last chosen panel's, through the
    // second one's with three colours.
    const TColourPanel* panels[] = {ColorOneSet, ColorTwoSet, ColorThreeSet};
    const int count = ColourCount();
    const bool three = count == 3;
    const TColorBytes first = BytesOf(ColorOneSet->Colour());
    const TColorBytes middle = BytesOf(ColorTwoSet->Colour());
    const TColorBytes last = BytesOf(panels[count - 1]->Colour());
    const bool vertical = FadeDirCombo->currentIndex() == 0;
    const auto n = static_cast<uint16_t>(vertical ? height() : width());
    const std::vector<TColorBytes> lines = FadeLines(three, first, middle, last, n);

    // Each run of lines of one colour is filled at once: the same pixels as line by line.
    for (size_t start = 0; start < lines.size();) {
        size_t end = start + 1;
        while (end < lines.size() && lines[end] == lines[start]) {
            ++end;
        }
        const TColorBytes c = lines[start];
        const int from = int(start);
        const int count = int(end - start);
        painter.fillRect(
            vertical ? QRect(0, from, width(), count) : QRect(from, 0, count, height()),
            QColor(c.Red, c.Green, c.Blue));
        start = end;
    }
}

int TFaunalog::ColourCount() const {
    return OneColour->isChecked() ? 1 : TwoColour->isChecked() ? 2 : 3;
}

void TFaunalog::ColorRadioClick(int tag) {
    ColorOneSet->setEnabled(true);
    ColorTwoSet->setEnabled(tag != 0);
    ColorThreeSet->setEnabled(tag != 0 && tag != 1);
}

void TFaunalog::ColorSelector(TColourPanel* panel) {
    QColorDialog dialog(ChosenColour, this);
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    if (dialog.exec() == QDialog::Accepted) {
        ChosenColour = dialog.selectedColor();
        panel->SetColour(ChosenColour);
    }
    repaint();
}

void TFaunalog::FadeDirComboChange() {
    repaint();
}
