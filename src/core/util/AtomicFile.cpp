/*
 * Writes through QSaveFile, which collects the bytes in a temporary file and replaces the target
 * only when commit() succeeds.
 */
#include "core/util/AtomicFile.h"

#include <QSaveFile>

namespace pelko::AtomicFile {

std::optional<QString> write(const QString& path, const QByteArray& bytes, const Writer& writer)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const qint64 written = writer ? writer(file, bytes) : file.write(bytes);
    // A short count, including -1, discards the temporary file. The fallback message covers a
    // writer that stopped without the device recording any error text.
    if (written != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error.isEmpty() ? QStringLiteral("The file could not be written completely.") : error;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace pelko::AtomicFile
