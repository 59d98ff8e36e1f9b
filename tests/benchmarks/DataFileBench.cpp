// Measures the costs that every list operation pays: reading the data file, scanning it
// record by record, and one keystroke in the name box of the main window, which rebuilds
// the creature list from the file. Run by hand: build/tests/data_file_bench

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <array>
#include <map>
#include <memory>

#include "FindControl.h"
#include "TestDataFolder.h"
#include "data/MonsterFile.h"
#include "main/Faunalog_Main.h"

namespace {

// A data folder of count creatures with names of varied beginnings and full slot arrays.
const TestDataFolder& FolderOf(int count) {
    static std::map<int, std::unique_ptr<TestDataFolder>> folders;
    auto& folder = folders[count];
    if (!folder) {
        folder = std::make_unique<TestDataFolder>();
        static const char* const Starts[] = {"Pi", "Pa", "Bu", "Ch", "Sq", "Me", "Ra", "Ze"};
        std::vector<TPokemonRecord> records;
        for (int i = 0; i < count; ++i) {
            TPokemonRecord record = MakeCreature(static_cast<uint16_t>(i % 65536),
                                                 Starts[i % 8] + std::to_string(i), "Fire", "None");
            for (auto& attack : record.Attacks) {
                attack = {"Ember", "Fire", "12", "12"};
            }
            for (auto& machine : record.TMs) {
                machine = {"TM01", "Mega Punch", "Normal"};
            }
            records.push_back(record);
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

BENCHMARK(RawRead)->Arg(251)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(MonsterFileScan)->Arg(251)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(NameFilterKeystroke)
    ->Arg(251)
    ->Arg(10000)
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
