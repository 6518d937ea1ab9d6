#include "OutputFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString failure(const QString& name, const QString& reason)
{
    return QStringLiteral("cannot write %1: %2").arg(name, reason);
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

std::optional<QString> writeStandardOutput(const std::string& bytes)
{
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    if (std::fflush(stdout) != 0 || !written)
        return failure(QStringLiteral("standard output"), systemReason(errno));
    return std::nullopt;
}

// QFile and QSaveFile buffer their writes; a failure may show only when they flush.
template <class File> std::optional<QString> writeAll(File& file, const std::string& bytes)
{
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size()))
            != static_cast<qint64>(bytes.size())
        || !file.flush())
        return file.errorString();
    return std::nullopt;
}

} // namespace

std::optional<QString> WriteOutput(const QString& path, const std::string& bytes)
{
    if (path == QLatin1String("-"))
        return writeStandardOutput(bytes);

    const QFileInfo info(path);
    if (info.isDir())
        return failure(path, systemReason(EISDIR));
    // QSaveFile would put a regular file in the place of a device; as root even of
    // /dev/full.
    if (info.exists() && !info.isFile()) {
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly))
            return failure(path, device.errorString());
        if (const std::optional<QString> error = writeAll(device, bytes))
            return failure(path, *error);
        device.close();
        if (device.error() != QFileDevice::NoError)
            return failure(path, device.errorString());
        return std::nullopt;
    }

    // QSaveFile's own words for this name the file a second time.
    if (info.exists() && !info.isWritable())
        return failure(path, systemReason(EACCES));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());
    if (const std::optional<QString> error = writeAll(file, bytes)) {
        file.cancelWriting();
        return failure(path, *error);
    }
    if (!file.commit())
        return failure(path, file.errorString());
    return std::nullopt;
}
