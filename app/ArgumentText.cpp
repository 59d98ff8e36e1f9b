#include "app/ArgumentText.h"

#include <cstdint>

namespace {

constexpr char16_t EscapeBase = 0xDC00;

// The length of the UTF-8 character that begins at bytes[at], or 0 when none does: an
// overlong form, a surrogate or a value past U+10FFFF is no character.
size_t CharacterLength(const std::string& bytes, size_t at, char32_t& character) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[at + i]); };
    const uint8_t lead = byte(0);
    size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        character = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, least = 0x80, character = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, least = 0x800, character = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, least = 0x10000, character = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > bytes.size()) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        character = (character << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < least || surrogate || character > 0x10FFFF ? 0 : length;
}

}  // namespace

QString ArgumentText(const std::string& bytes) {
    QString text;
    for (size_t at = 0; at < bytes.size();) {
        char32_t character = 0;
        const size_t length = CharacterLength(bytes, at, character);
        if (length == 0) {
            text += QChar(char16_t(EscapeBase + static_cast<uint8_t>(bytes[at])));
            ++at;
            continue;
        }
        text += QString::fromUcs4(&character, 1);
        at += length;
    }
    return text;
}

std::string ArgumentBytes(const QString& text) {
    std::string bytes;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at].unicode();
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
