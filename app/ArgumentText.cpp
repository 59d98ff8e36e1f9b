/*
 * Turns argument bytes into text and back. ArgumentText decodes one character at a time and
 * escapes the bytes that do not decode; ArgumentBytes reverses both cases, and ArgumentTexts
 * applies the first to a whole argv.
 */
#include "app/ArgumentText.h"

#include <cstdint>

#include "data/Utf8.h"

namespace {

constexpr char16_t EscapeBase = 0xDC00;

}  // namespace

QString ArgumentText(const std::string& bytes) {
    QString text;
    for (size_t at = 0; at < bytes.size();) {
        const TUtf8Char next = Utf8CharAt(bytes, at);
        if (next.Character) {
            text += QString::fromUcs4(&*next.Character, 1);
        } else {
            // The byte 0xE9 standing alone, as in a Latin-1 file name, becomes U+DCE9.
            text += QChar(char16_t(EscapeBase + static_cast<uint8_t>(bytes[at])));
        }
        at += next.Size;
    }
    return text;
}

std::string ArgumentBytes(const QString& text) {
    std::string bytes;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at].unicode();
        // Pairs are looked for before escapes, because the second half of a real pair can lie in
        // the escape range: U+1F4DC is D83D DCDC, and its DCDC taken alone would give the byte
        // 0xDC.
        const bool pair =
            QChar::isHighSurrogate(unit) && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        if (pair) {
            bytes += text.mid(at, 2).toStdString();
            ++at;
        } else if (unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF) {
            bytes += static_cast<char>(unit - EscapeBase);
        } else {
            bytes += QString(QChar(unit)).toStdString();
        }
    }
    return bytes;
}

QStringList ArgumentTexts(int argc, char** argv) {
    QStringList texts;
    for (int i = 0; i < argc; ++i) {
        texts << ArgumentText(argv[i]);
    }
    return texts;
}
