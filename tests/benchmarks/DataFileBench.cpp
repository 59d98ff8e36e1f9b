// Measures the costs that every list operation pays: reading the data file, scanning it
// record by record, and one keystroke in the name box of the main window, which rebuilds
// the creature list from the file; reading the collection of the data file and making its
// Still to catch list again when its filter or order changes, alone and as the collection
// window shows it; and the steps of daily use, a Seen tick with the collection window open and
// a step through the list on each page, each until the windows are drawn. A step's cost should
// not grow with the file: compare the 10,000-record figures with the 251-record ones.
// Run by hand: build/tests/data_file_bench

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QTest>
#include <array>
#include <map>
#include <memory>

#include "FindControl.h"
#include "TestDataFolder.h"
#include "collection/Faunalog_Collection.h"
#include "common/Faunalog_Module.h"
#include "data/Collection.h"
#include "data/MonsterFile.h"
#include "main/Faunalog_Main.h"
#include "widgets/PageControl.h"

namespace {

// A creature with a name of one of several beginnings and full slot arrays.
TPokemonRecord ListCreature(int i) {
    static const char* const Starts[] = {"Pi", "Pa", "Bu", "Ch", "Sq", "Me", "Ra", "Ze"};
    TPokemonRecord record = MakeCreature(static_cast<uint16_t>(i % 65536),
                                         Starts[i % 8] + std::to_string(i), "Fire", "None");
    for (auto& attack : record.Attacks) {
        attack = {"Ember", "Fire", "12", "12"};
    }
    for (auto& machine : record.TMs) {
        machine = {"TM01", "Mega Punch", "Normal"};
    }
    return record;
}

// A creature of the list in some of the games, at one of many places, seen, caught and noted
// now and then, as in a collection.
TPokemonRecord CollectedCreature(int i) {
    TPokemonRecord record = ListCreature(i);
    const auto place = [i](int games, int places) {
        return i % games == 0 ? std::string("Not in this game")
                              : "Route " + std::to_string((i * 7 + games) % places + 1);
    };
    record.LocationRed = place(5, 25);
    record.LocationBlue = place(6, 25);
    record.LocationYellow = place(4, 25);
    record.LocationGold = place(3, 46);
    record.LocationSilver = i % 2 == 0 ? "" : place(7, 46);
    record.Seen = i % 3 == 0 ? 1 : 0;
    record.Caught = i % 6 == 0 ? 1 : 0;
    record.Notes = i % 4 == 0 ? "Seen near the water\r\nat night" : "";
    return record;
}

// A data folder of count creatures, the list's or the collection's.
const TestDataFolder& FolderOf(int count, bool collected = false) {
    static std::map<std::pair<int, bool>, std::unique_ptr<TestDataFolder>> folders;
    auto& folder = folders[{count, collected}];
    if (!folder) {
        folder = std::make_unique<TestDataFolder>();
        std::vector<TPokemonRecord> records;
        for (int i = 0; i < count; ++i) {
            records.push_back(collected ? CollectedCreature(i) : ListCreature(i));
        }
        folder->WriteRecords(records);
    }
    return *folder;
}

void RawRead(benchmark::State& state) {
    const std::string path = FolderOf(int(state.range(0))).DataFile();
    std::array<char, TPokemonRecord::Size> buffer;
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        while (::read(fd, buffer.data(), buffer.size()) == ssize_t(buffer.size())) {
            benchmark::DoNotOptimize(buffer);
        }
        ::close(fd);
    }
}

void MonsterFileScan(benchmark::State& state) {
    TMonsterFile file(FolderOf(int(state.range(0))).DataFile());
    for (auto _ : state) {
        int records = 0;
        file.Scan([&](const TPokemonRecord& record) {
            benchmark::DoNotOptimize(record);
            ++records;
            return true;
        });
        benchmark::DoNotOptimize(records);
    }
}

void NameFilterKeystroke(benchmark::State& state) {
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pc_Faunalog"));
    store.setValue(QStringLiteral("Location"),
                   QString::fromStdString(FolderOf(int(state.range(0))).Path().string()));
    store.sync();
    TFaunalog window;
    bool longer = false;
    for (auto _ : state) {
        Find<QLineEdit>(window, "Name")
            ->setText(longer ? QStringLiteral("Pi") : QStringLiteral("P"));
        longer = !longer;
    }
}

// The collection of the data file: one scan keeping what the collection needs of each record.
void ReadCollectionOf(benchmark::State& state) {
    TMonsterFile file(FolderOf(int(state.range(0)), true).DataFile());
    for (auto _ : state) {
        std::optional<TCollection> collection = ReadCollection(file);
        benchmark::DoNotOptimize(collection);
    }
}

// One change of the Still to catch list's filter or order: the list of Red made again.
void StillToCatchOf(benchmark::State& state) {
    TMonsterFile file(FolderOf(int(state.range(0)), true).DataFile());
    const TCollection collection = ReadCollection(file).value();
    const auto shown = static_cast<TStillShown>(state.range(1));
    const auto order = static_cast<TStillOrder>(state.range(2));
    for (auto _ : state) {
        std::vector<TStillRow> still =
            StillToCatch(collection, {.Game = TGame::Red, .Shown = shown, .Order = order});
        benchmark::DoNotOptimize(still);
    }
}

// One change of the filter in the offscreen collection window, from all creatures not caught to
// those not seen and back: the list made again and the window drawn.
void CollectionWindowFilterChange(benchmark::State& state) {
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pc_Faunalog"));
    store.setValue(QStringLiteral("Location"),
                   QString::fromStdString(FolderOf(int(state.range(0)), true).Path().string()));
    store.sync();
    TFaunalog window;
    TMyDataModule dataModule;
    TCollectionForm collection(window, dataModule);
    collection.show();
    auto* shown = Find<QComboBox>(collection, "ShowCombo");
    bool notSeen = false;
    for (auto _ : state) {
        notSeen = !notSeen;
        shown->setCurrentIndex(int(notSeen ? TStillShown::NotSeen : TStillShown::Both));
        collection.repaint();
    }
}

// The main window on a data folder of the collection's creatures, its first creature shown.
void UseFolder(int count) {
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pc_Faunalog"));
    store.setValue(QStringLiteral("Location"),
                   QString::fromStdString(FolderOf(count, true).Path().string()));
    store.sync();
}

// A Seen tick of the shown creature, on and off in turn, with the collection window open: the
// record written, the list entry and both windows drawn again.
void SeenTick(benchmark::State& state) {
    UseFolder(int(state.range(0)));
    TFaunalog window;
    TMyDataModule dataModule;
    TCollectionForm collection(window, dataModule);
    window.show();
    collection.show();
    auto* list = Find<QListWidget>(window, "PokemonList");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    auto* seen = Find<QCheckBox>(window, "SeenCheck");
    for (auto _ : state) {
        QTest::mouseClick(seen, Qt::LeftButton);
        window.repaint();
        collection.repaint();
    }
}

// A step down the list, as the Down key takes it, with the given page showing: the next
// creature shown on it and the window drawn.
void ListStep(benchmark::State& state) {
    UseFolder(int(state.range(0)));
    TFaunalog window;
    window.show();
    Find<TPageControl>(window, "PageControl")->setCurrentIndex(int(state.range(1)));
    auto* list = Find<QListWidget>(window, "PokemonList");
    list->setFocus();
    int step = 0;
    for (auto _ : state) {
        QTest::keyClick(list, ++step % 200 == 0 ? Qt::Key_Home : Qt::Key_Down);
        window.repaint();
    }
}

BENCHMARK(RawRead)->Arg(251)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(MonsterFileScan)->Arg(251)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(NameFilterKeystroke)
    ->Arg(251)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(ReadCollectionOf)->Arg(251)->Arg(10000)->Unit(benchmark::kMicrosecond);
// shown: 0 not seen, 1 seen but not caught, 2 both; order: 0 number, 1 name, 2 place, 3 rarity,
// 4 how it is got
BENCHMARK(StillToCatchOf)
    ->ArgNames({"records", "shown", "order"})
    ->ArgsProduct({{251, 10000}, {0, 1, 2}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(CollectionWindowFilterChange)
    ->Arg(251)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(SeenTick)
    ->Arg(251)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
// page: 0 data, 1 locations, 2 machines, 3 attacks and notes, 4 information, 5 ratings
BENCHMARK(ListStep)
    ->ArgNames({"records", "page"})
    ->ArgsProduct({{251, 10000}, {0, 1, 2, 3, 4, 5}})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    static TestDataFolder configHome;
    qputenv("XDG_CONFIG_HOME", configHome.Path().string().c_str());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
