#pragma once

#include <QString>
#include <QStringList>
#include <string>

// The program's arguments are bytes: a file name given on the command line need not be
// UTF-8. As text, each byte that is not part of a UTF-8 character stands as the lone
// surrogate U+DC80 to U+DCFF, which no UTF-8 text decodes to, so that the bytes of every
// argument can be had back exactly.

QString ArgumentText(const std::string& bytes);
std::string ArgumentBytes(const QString& text);

// The arguments from argv[0] on.
QStringList ArgumentTexts(int argc, char** argv);
