// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// QFile and QSaveFile buffer their writes; a failure may show only when they flush.
template <class File> std::optional<QString> writeAll(File& file, QByteArrayView bytes)
{
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush())
        return file.errorString();
    return std::nullopt;
}

} // namespace

std::optional<QString> WriteWholeFile(const QString& path, QByteArrayView bytes)
{
    const QFileInfo info(path);
    if (info.isDir())
        return systemReason(EISDIR);
    // QSaveFile would put a regular file in the place of a device; as root even of
    // /dev/full.
    if (info.exists() && !info.isFile()) {
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly))
            return device.errorString();
        if (std::optional<QString> error = writeAll(device, bytes))
            return error;
        device.close();
        if (device.error() != QFileDevice::NoError)
            return device.errorString();
        return std::nullopt;
    }

    // QSaveFile's own words for this name the file a second time.
    if (info.exists() && !info.isWritable())
        return systemReason(EACCES);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (std::optional<QString> error = writeAll(file, bytes)) {
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
