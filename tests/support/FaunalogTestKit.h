#pragma once

// Helpers of the main-window tests: point the settings at a data folder, start the window,
// click list entries as the user would.

#include <QListWidget>
#include <QSettings>
#include <QStringList>
#include <QTest>
#include <filesystem>
#include <memory>

#include "TestDataFolder.h"
#include "TestSettings.h"
#include "main/Faunalog_Main.h"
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

// Clicks the list entry of the creature with the given number, as the user would.
inline void ClickEntry(TFaunalog& window, const QString& number) {
    TListBox* list = window.PokemonList;
    const QList<QListWidgetItem*> items = list->findItems(number, Qt::MatchStartsWith);
    QVERIFY2(!items.isEmpty(), qPrintable("no list entry " + number));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items.first()).center());
}

inline QStringList ListTexts(const TListBox* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

}  // namespace
