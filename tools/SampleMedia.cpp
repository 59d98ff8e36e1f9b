#include "SampleMedia.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <stdexcept>

#include "RecordText.h"
#include "Windows1252.h"

namespace {

void PutU16(std::string& out, uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

void PutU32(std::string& out, uint32_t value) {
    PutU16(out, static_cast<uint16_t>(value & 0xFFFF));
    PutU16(out, static_cast<uint16_t>(value >> 16));
}

QColor TypeColour(const std::string& type) {
    static const std::map<std::string, QColor> colours = {
        {"Bug", {168, 184, 32}},     {"Dragon", {112, 56, 248}},  {"Electric", {248, 208, 48}},
        {"Evil", {112, 88, 72}},     {"Fighting", {192, 48, 40}}, {"Fire", {240, 128, 48}},
        {"Flying", {168, 144, 240}}, {"Ghost", {112, 88, 152}},   {"Grass", {120, 200, 80}},
        {"Ground", {224, 192, 104}}, {"Ice", {152, 216, 216}},    {"Normal", {168, 168, 120}},
        {"Poison", {160, 64, 160}},  {"Psychic", {248, 88, 136}}, {"Rock", {184, 160, 56}},
        {"Steel", {184, 184, 208}},  {"Water", {104, 144, 240}},
    };
    return colours.at(type);
}

// A little creature in the second type's colour (a darker shade of the first for a single
// type). Its body width, ears, eyes and tail follow the number, so neighbours look apart.
void DrawFigure(QPainter& painter, const TPokemonRecord& c) {
    const QColor skin = c.Type2 == "None" ? TypeColour(c.Type1).darker(130) : TypeColour(c.Type2);
    const int n = c.Number;
    const int ear = 10 + n % 5 * 5;
    const int body = 60 + n % 4 * 12;
    painter.setPen(QPen(Qt::black, 3));
    painter.setBrush(skin);
    if (n % 3 != 2) {  // tail
        painter.drawPolygon(
            QPolygon({QPoint(100 + body / 2 - 8, 140), QPoint(160 + n % 2 * 10, 108 - n % 6 * 6),
                      QPoint(100 + body / 2 - 4, 152)}));
    }
    if (n % 2 == 0) {  // pointed ears
        painter.drawPolygon(QPolygon({QPoint(72, 82), QPoint(64, 72 - ear), QPoint(90, 70)}));
        painter.drawPolygon(QPolygon({QPoint(128, 82), QPoint(136, 72 - ear), QPoint(110, 70)}));
    } else {  // round ears
        painter.drawEllipse(QRect(62, 70 - ear, 24, 24 + ear / 2));
        painter.drawEllipse(QRect(114, 70 - ear, 24, 24 + ear / 2));
    }
    painter.drawEllipse(QRect(100 - body / 2, 105, body, 55));
    painter.drawEllipse(QRect(65, 60, 70, 60));
    const int gap = 6 + n % 3 * 4;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(100 - gap - 14, 78, 14, 16));
    painter.drawEllipse(QRect(100 + gap, 78, 14, 16));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRect(100 - gap - 9, 84, 5, 6));
    painter.drawEllipse(QRect(100 + gap + 5, 84, 5, 6));
    painter.drawArc(QRect(90, 96, 20, 12), 200 * 16, 140 * 16);
}

// A 24-bit BMP of the image, bottom row first, each row padded to four bytes.
std::string BmpBytes(const QImage& image) {
    const auto width = static_cast<uint32_t>(image.width());
    const auto height = static_cast<uint32_t>(image.height());
    const uint32_t rowSize = (width * 3 + 3) / 4 * 4;
    const uint32_t pixelSize = rowSize * height;
    std::string bmp = "BM";
    PutU32(bmp, 54 + pixelSize);  // file size
    PutU32(bmp, 0);               // reserved
    PutU32(bmp, 54);              // offset of the pixels
    PutU32(bmp, 40);              // size of the info header
    PutU32(bmp, width);
    PutU32(bmp, height);
    PutU16(bmp, 1);   // planes
    PutU16(bmp, 24);  // bits per pixel
    PutU32(bmp, 0);   // no compression
    PutU32(bmp, pixelSize);
    PutU32(bmp, 2835);  // 72 dpi, horizontally
    PutU32(bmp, 2835);  // and vertically
    PutU32(bmp, 0);     // colours used
    PutU32(bmp, 0);     // important colours
    for (int y = image.height() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            row += static_cast<char>(qBlue(pixel));
            row += static_cast<char>(qGreen(pixel));
            row += static_cast<char>(qRed(pixel));
        }
        row.resize(rowSize, '\0');
        bmp += row;
    }
    return bmp;
}

// Marks are drawn without antialiasing, so the background keeps exactly the colour the
// list replaces by its own.
QImage Mark(QColor background) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

constexpr uint32_t kSampleRate = 22050;

// One tone of the given length, fading in and out over 10 ms so it does not click.
void AppendTone(std::string& samples, double frequency, uint32_t count) {
    const uint32_t fade = kSampleRate / 100;
    for (uint32_t i = 0; i < count; ++i) {
        const double envelope = std::min({1.0, double(i) / fade, double(count - 1 - i) / fade});
        const double wave = std::sin(2.0 * std::numbers::pi * frequency * i / kSampleRate);
        PutU16(samples,
               static_cast<uint16_t>(static_cast<int16_t>(std::lround(12000.0 * envelope * wave))));
    }
}

}  // namespace

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

void WritePicture(const std::string& path, const TPokemonRecord& c) {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(TypeColour(c.Type1));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawFigure(painter, c);
    painter.setPen(Qt::black);
    painter.setFont(QFont("Liberation Sans", 16, QFont::Bold));
    painter.drawText(QRect(0, 8, 200, 30), Qt::AlignCenter,
                     QString::fromStdString("No. " + PadNumber(c.Number)));
    painter.drawText(QRect(0, 164, 200, 30), Qt::AlignCenter,
                     QString::fromStdString(Win1252ToUtf8(c.Name)));
    painter.end();
    if (!image.save(QString::fromStdString(path), "JPG", 90)) {
        throw std::runtime_error("cannot write " + path);
    }
}

// A pitch taken from the number, then a fifth above it; the first tone's length follows
// the number too.
void WriteCry(const std::string& path, uint16_t number) {
    const double pitch = 300.0 + 5.0 * number;
    std::string samples;
    AppendTone(samples, pitch, kSampleRate / 10 + kSampleRate / 50 * (number % 8));
    AppendTone(samples, pitch * 1.5, kSampleRate / 5);

    const auto dataSize = static_cast<uint32_t>(samples.size());
    std::string wav = "RIFF";
    PutU32(wav, 36 + dataSize);
    wav += "WAVEfmt ";
    PutU32(wav, 16);               // size of the format chunk
    PutU16(wav, 1);                // PCM
    PutU16(wav, 1);                // mono
    PutU32(wav, kSampleRate);      // samples per second
    PutU32(wav, kSampleRate * 2);  // bytes per second
    PutU16(wav, 2);                // bytes per sample
    PutU16(wav, 16);               // bits per sample
    wav += "data";
    PutU32(wav, dataSize);
    WriteBytes(path, wav + samples);
}

void WriteEyeMark(const std::string& path) {
    QImage image = Mark(QColor(255, 0, 0));
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(1, 4, 13, 7));
    painter.setBrush(QColor(40, 90, 170));
    painter.drawEllipse(QRect(5, 5, 5, 5));
    painter.fillRect(QRect(7, 7, 2, 2), Qt::black);
    painter.end();
    WriteBytes(path, BmpBytes(image));
}

// Red top, white bottom, a black band and a white button.
void WriteBallMark(const std::string& path) {
    QImage image = Mark(QColor(0, 0, 255));
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(1, 1, 13, 13));
    painter.setBrush(QColor(220, 30, 30));
    painter.drawChord(QRect(1, 1, 13, 13), 0, 180 * 16);
    painter.drawLine(1, 8, 14, 8);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(6, 6, 4, 4));
    painter.end();
    WriteBytes(path, BmpBytes(image));
}
