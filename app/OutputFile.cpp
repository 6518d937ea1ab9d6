// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "OutputFile.h"

#include "WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString failure(const QString& name, const QString& reason)
{
    // Both texts go in with one arg() call, so a "%2" within a file name is not taken for the
    // reason's place.
    return QStringLiteral("cannot write %1: %2").arg(name, reason);
}

std::optional<QString> writeStandardOutput(const std::string& bytes)
{
    // Cleared so that the reason reported cannot be left over from an earlier call.
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    // The flush stands first so that it runs even after a short fwrite.
    if (std::fflush(stdout) != 0 || !written)
        return failure(QStringLiteral("standard output"),
                       QString::fromLocal8Bit(std::strerror(errno)));
    return std::nullopt;
}

} // namespace

std::optional<QString> WriteOutput(const QString& path, const std::string& bytes)
{
    if (path == QLatin1String("-"))
        return writeStandardOutput(bytes);
    if (const std::optional<QString> reason = WriteWholeFile(path, bytes))
        return failure(path, *reason);
    return std::nullopt;
}
