#include "tools/SampleMedia.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace {

void PutU16(std::string& out, uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

void PutU32(std::string& out, uint32_t value) {
    PutU16(out, static_cast<uint16_t>(value & 0xFFFF));
    PutU16(out, static_cast<uint16_t>(value >> 16));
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
