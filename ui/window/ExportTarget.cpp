// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ExportTarget.h"

#include <QFileInfo>

// Settles a save's file name and kind by matching the name's last suffix against the kinds
// offered, then the filter; two helpers build names without a suffix from the deck size and
// shuffle count.
ExportTarget ChooseExportTarget(const QString& path, const QString& chosenFilter,
                                std::span<const ExportKind> kinds, bool exists)
{
    const QString suffix = QFileInfo(path).suffix();
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (suffix.compare(kinds[i].suffix, Qt::CaseInsensitive) == 0)
            return {path, i};
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i].filter == chosenFilter)
            chosen = i;
    if (exists)
        return {path, chosen};
    // Indexes the kinds, so they must not be empty; with png first and no filter matched, deck.v2
    // becomes deck.v2.png.
    return {path + QLatin1Char('.') + kinds[chosen].suffix, chosen};
}

QString ExportBaseName(std::int32_t deckSize, std::int32_t shuffles)
{
    return QStringLiteral("shuffle-bias-%1-cards-%2-shuffles").arg(deckSize).arg(shuffles);
}

QString MatrixExportBaseName(std::int32_t deckSize, std::int32_t shuffles)
{
    return QStringLiteral("shuffle-matrix-%1-cards-%2-shuffles").arg(deckSize).arg(shuffles);
}
