// The sixth page's second chart: the ratings of another creature, named by number or name.

#include <QLineEdit>

#include "common/MessageBoxes.h"
#include "common/RecordTextQt.h"
#include "data/AsciiCase.h"
#include "data/NumberConversion.h"
#include "main/Faunalog_Main.h"
#include "main/Searches.h"
#include "widgets/RatingsChart.h"

void TFaunalog::CompareEditChange() {
    const QString text = CompareEdit->text();
    if (text.endsWith(QLatin1Char(' '))) {
        CompareEdit->setText(text.chopped(1));  // runs this handler again for any further blank
        CompareEdit->setCursorPosition(int(CompareEdit->text().size()));
    }
}

// A name is found in any letter case; one that names no creature is said, with the names
// nearest to it.
void TFaunalog::CompareButtonClick() {
    const std::string text = ToRecordText(CompareEdit->text());
    const std::optional<int32_t> number = ParseWholeNumber(text);
    bool found = false;
    std::vector<std::string> names;
    RecordStore.DataFile().Scan([&](const TPokemonRecord& record) {
        const bool matches =
            number ? record.Number == *number : SameIgnoringCase(record.Name, text);
        names.push_back(record.Name);
        found = found || matches;
        if (matches) {
            CompareChart->ClearBars();
            CompareChart->ClearTitle();
            CompareChart->AddTitleLine(QStringLiteral("Pokémon Stats for ") +
                                       FromRecordText(record.Name));
            AddStatBars(CompareChart, record);
        }
        return true;
    });
    if (found || number || text.empty()) {
        return;
    }
    QString said = QStringLiteral("No Pokémon is named \"%1\".").arg(CompareEdit->text());
    const std::vector<std::string> nearest = NearestNames(names, text);
    for (size_t i = 0; i < nearest.size(); ++i) {
        said += (i == 0 ? QStringLiteral(" Did you mean ") : QStringLiteral(" or ")) +
                FromRecordText(nearest[i]);
    }
    ShowMessage(this, TMessageKind::Information, nearest.empty() ? said : said + QLatin1Char('?'));
}
