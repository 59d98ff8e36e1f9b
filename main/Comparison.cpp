// The sixth page's second chart: the ratings of another creature, named by number or name.

#include <QLineEdit>

#include "common/RecordTextQt.h"
#include "data/NumberConversion.h"
#include "main/Faunalog_Main.h"
#include "widgets/RatingsChart.h"

void TFaunalog::CompareEditChange() {
    const QString text = CompareEdit->text();
    if (text.endsWith(QLatin1Char(' '))) {
        CompareEdit->setText(text.chopped(1));  // runs this handler again for any further blank
        CompareEdit->setCursorPosition(int(CompareEdit->text().size()));
    }
}

void TFaunalog::CompareButtonClick() {
    const std::string text = ToRecordText(CompareEdit->text());
    const std::optional<int32_t> number = ParseWholeNumber(text);
    MonsterFile.Scan([&](const TPokemonRecord& record) {
        const bool matches = number ? record.Number == *number : record.Name == text;
        if (matches) {
            CompareChart->ClearBars();
            CompareChart->ClearTitle();
            CompareChart->AddTitleLine(QStringLiteral("Pokémon Stats for ") +
                                       FromRecordText(record.Name));
            AddStatBars(CompareChart, record);
        }
        return true;
    });
}
