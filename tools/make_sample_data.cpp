// make_sample_data: writes the sample data folder from the text tables of sample-data/.
//
//   make_sample_data <sample-data folder> <output folder>
//
// The folder gets Data.JLD (one record per creature, in number order), AttackData.Txt, a
// picture and a cry per creature, the two list marks, the mail shortcut and the licence
// notice of the facts. Every run over
// the same tables writes the same bytes: no time stamps, no randomness.

#include <QGuiApplication>

#include <exception>
#include <filesystem>
#include <iostream>
#include <map>

#include "data/RecordText.h"
#include "tools/AttackTable.h"
#include "tools/CreaturePicture.h"
#include "tools/SampleMedia.h"
#include "tools/SampleRecords.h"

namespace {

namespace fs = std::filesystem;

void WriteSampleFolder(const std::string& sources, const fs::path& folder) {
    const TSampleFacts facts = ReadSampleFacts(sources);
    const std::vector<TPokemonRecord> records = BuildRecords(facts);
    std::map<int, const TFactRow*> creatures;
    for (const TFactRow& row : facts.Creatures) {
        creatures[std::stoi(Cell(row, "number"))] = &row;
    }
    fs::create_directories(folder / "Images");
    fs::create_directories(folder / "Sounds");
    std::string data;
    for (const TPokemonRecord& record : records) {
        const TRecordBytes bytes = EncodeRecord(record);
        data.append(bytes.begin(), bytes.end());
        const std::string number = PadNumber(record.Number);
        const TFactRow& creature = *creatures.at(record.Number);
        WritePicture((folder / "Images" / (number + ".JPG")).string(), record,
                     Cell(creature, "shape"), Cell(creature, "colour"));
        WriteCry((folder / "Sounds" / (number + ".WAV")).string(), record.Number);
    }
    WriteBytes((folder / "Data.JLD").string(), data);
    WriteBytes((folder / "AttackData.Txt").string(), AttackTableText(facts));
    WriteEyeMark((folder / "Eye.bmp").string());
    WriteBallMark((folder / "Ball.bmp").string());
    WriteBytes((folder / "MAILTH~1.URL").string(),
               "[InternetShortcut]\r\nURL=mailto:faunalog@example.org\r\n");
    fs::copy_file(fs::path(sources) / LicenceNotice, folder / LicenceNotice,
                  fs::copy_options::overwrite_existing);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: make_sample_data <sample-data folder> <output folder>\n";
        return 2;
    }
    // Text on the pictures needs fonts, and so an application; the build has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        WriteSampleFolder(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "make_sample_data: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
