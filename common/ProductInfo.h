#pragma once

#include <QString>

// The product's names and the author's credits as the windows show them.
inline const QString ProductName = QStringLiteral("The PC Faunalog");
inline const QString ProductVersion = QStringLiteral("3.0");
inline const QString AuthorHandle = QStringLiteral("Kestrel");
inline const QString ApplicationTitle = ProductName + QStringLiteral(" - By ") + AuthorHandle;
inline const QString MainCaption =
    ProductName + QStringLiteral(" - Ver ") + ProductVersion + QStringLiteral(" - By ") +
    AuthorHandle + QStringLiteral(" - Dedicated to the Pallet Town Pokémon Fan Site");
