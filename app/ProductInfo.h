#pragma once

#include <QString>

// The product's names and the author's credits as the windows show them.
inline const QString AuthorHandle = QStringLiteral("Kestrel");
inline const QString ApplicationTitle = QStringLiteral("The PC Faunalog - By ") + AuthorHandle;
inline const QString MainCaption =
    QStringLiteral("The PC Faunalog - Ver 3.0 - By ") + AuthorHandle +
    QStringLiteral(" - Dedicated to the Pallet Town Pokémon Fan Site");
