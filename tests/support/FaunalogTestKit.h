#pragma once

// Helpers of the main-window tests: point the settings at a data folder, start the window,
// click list entries as the user would.

#include <QListWidget>
#include <QSettings>
#include <QStringList>
#include <QTest>
#include <filesystem>
#include <memory>

#include "FindControl.h"
#include "TestDataFolder.h"
#include "TestSettings.h"
#include "main/Faunalog_Main.h"
#include "main/ItemDataRole.h"
#include "widgets/ListBox.h"

namespace {

inline void SetDataLocation(const std::filesystem::path& folder) {
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pc_Faunalog"));
    store.setValue(QStringLiteral("Location"), QString::fromStdString(folder.string()));
    store.sync();
}

// Starts the main window on the folder. The tests read and click the controls of every page;
// a user shows a page first, which makes its controls, so unless told otherwise every page
// is made here.
inline std::unique_ptr<TFaunalog> StartFaunalog(const TestDataFolder& folder,
                                                bool makeEveryPage = true) {
    SetDataLocation(folder.Path());
    auto window = std::make_unique<TFaunalog>();
    if (makeEveryPage) {
        window->MakeEveryPage();
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        qWarning("the main window was not shown");
    }
    return window;
}

// The list entry that stands for the creature with the given number, or none.
inline QListWidgetItem* EntryOf(TFaunalog& window, int number) {
    TListBox* list = Find<TListBox>(window, "PokemonList");
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(ItemDataRole::CreatureNumberRole).toInt() == number) {
            return list->item(row);
        }
    }
    return nullptr;
}

// Clicks the list entry of the creature with the given number ("025" or "25"), as the user
// would.
inline void ClickEntry(TFaunalog& window, const QString& number) {
    TListBox* list = Find<TListBox>(window, "PokemonList");
    const QListWidgetItem* entry = EntryOf(window, number.toInt());
    QVERIFY2(entry, qPrintable("no list entry " + number));
    list->scrollToItem(entry);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(entry).center());
}

inline QStringList ListTexts(const TListBox* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

}  // namespace
