// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <cstdint>
#include <span>

// One kind of file a save offers: its file dialog filter ("PNG image (*.png)") and suffix.
struct ExportKind {
    QString filter;
    QString suffix; // without the dot
};

// What a save writes: the file's name and which of the kinds offered it is.
struct ExportTarget {
    QString path;
    std::size_t kind = 0;
};

// The name's own suffix decides when it is one of the kinds' (in any case); otherwise the
// filter chosen does (the first kind when it is none of them), and its suffix is added,
// unless `exists`: a file or device already there, picked as it is, keeps its name.
ExportTarget ChooseExportTarget(const QString& path, const QString& chosenFilter,
                                std::span<const ExportKind> kinds, bool exists);

// A file name that says what the results show, e.g. shuffle-bias-52-cards-100000-shuffles.
QString ExportBaseName(std::int32_t deckSize, std::int32_t shuffles);

// The same for the position × card window: shuffle-matrix-52-cards-100000-shuffles.
QString MatrixExportBaseName(std::int32_t deckSize, std::int32_t shuffles);
