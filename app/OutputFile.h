#pragma once

#include <QString>

#include <optional>
#include <string>

// Writes `bytes` to the file at `path`, or to standard output for "-". A file is written
// through QSaveFile: an earlier file is replaced only once the new one is whole, and is
// left as it was when anything fails. A device or pipe (/dev/null, /dev/stdout, a FIFO)
// is written straight, as it cannot be replaced. On failure, the message to print: the
// file's name and the system's reason.
std::optional<QString> WriteOutput(const QString& path, const std::string& bytes);
