// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>
#include <string>

// Writes `bytes` to the file at `path` whole or not at all (WriteWholeFile), or to
// standard output for "-". On failure, the message to print: the file's name and the
// system's reason.
std::optional<QString> WriteOutput(const QString& path, const std::string& bytes);
