// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// Writes `bytes` to the file at `path` through QSaveFile: an earlier file is replaced only
// once the new one is whole, and is left as it was when anything fails. A device or pipe
// (/dev/null, a FIFO) is written straight, as it cannot be replaced. On failure, the
// system's reason ("No space left on device").
std::optional<QString> WriteWholeFile(const QString& path, QByteArrayView bytes);
