/*
 * Builds the credits as one plain string, then styles them inside a document that already holds
 * that string. The styling finds its places by searching the text for known lines, so wording and
 * styling have to change together. The line constants come before CreditsText because objects of
 * one source file are initialised in the order they are written.
 */
#include "main/Credits.h"

#include <QTextCursor>
#include <QTextDocument>

#include "common/ProductInfo.h"

namespace {

const QString TitleLine = QStringLiteral("The Pc Faunalog");
const QString ContactLine = QStringLiteral("Contact: ") + AuthorHandle;
// Each heading must stand in CreditsText as a line of its own, spelled the same; otherwise the
// search gives -1 and the bold lands at the start of the title.
const QStringList SectionHeadings = {
    QStringLiteral("Programming"),
    QStringLiteral("Creature Data"),
    QStringLiteral("Pictures and Cries"),
    QStringLiteral("Testing"),
};

void FormatRange(QTextDocument& document, qsizetype start, qsizetype length,
                 const QTextCharFormat& format) {
    QTextCursor cursor(&document);
    cursor.setPosition(int(start));
    cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
    // Merging sets only the properties that the format carries and keeps the others.
    cursor.mergeCharFormat(format);
}

}  // namespace

// The arg call belongs to the last literal alone, so %1 is replaced only there.
const QString CreditsText =
    TitleLine +
    QStringLiteral(
        "\n"
        "Version 3.0\n"
        "A guide to the creatures of Pokémon Red, Blue, Yellow, Gold and Silver.\n") +
    ContactLine +
    QStringLiteral(
        "\n"
        "\n"
        "Programming\n"
        "Written by %1 in C++ with Qt.\n"
        "\n"
        "Creature Data\n"
        "The facts (numbers, names, types, sizes, places, attacks, machines, evolutions and "
        "ratings) come from the PokeAPI data tables (https://github.com/PokeAPI/pokeapi), "
        "BSD licence: see PokeAPI-License.txt in the data folder. Pokémon and "
        "Pokémon character names are trademarks of Nintendo.\n"
        "\n"
        "Pictures and Cries\n"
        "Drawn and recorded for The Pc Faunalog.\n"
        "\n"
        "Testing\n"
        "Thanks to everyone who tried the early versions and sent their notes.\n")
        .arg(AuthorHandle);

void FormatCreditsText(QTextDocument& document) {
    const QString text = document.toPlainText();

    QTextCharFormat title;
    title.setForeground(Qt::black);
    title.setFontPointSize(12);
    title.setFontWeight(QFont::Bold);
    title.setFontUnderline(true);
    FormatRange(document, 0, TitleLine.size(), title);

    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    FormatRange(document, text.indexOf(ContactLine), ContactLine.size(), bold);

    const qsizetype openingEnd = text.indexOf(ContactLine) + ContactLine.size();
    QTextCursor opening(&document);
    // The cursor starts at position 0, so the selection also takes in the title line, which is
    // centred with the rest.
    opening.setPosition(int(openingEnd), QTextCursor::KeepAnchor);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    opening.mergeBlockFormat(centred);

    for (const QString& heading : SectionHeadings) {
        // The line feeds on both sides let a heading match only as a whole line; + 1 steps over
        // the first of them.
        FormatRange(document, text.indexOf(QLatin1Char('\n') + heading + QLatin1Char('\n')) + 1,
                    heading.size(), bold);
    }
}
