#pragma once

#include "core/util/CancellationToken.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace pelko {

// Writes ZIP archives of files and folders in process. Paths are the file system's own bytes, so
// that every name (spaces, newlines, leading dashes, bytes that are not UTF-8) is stored as it is
// on disk. Symbolic links are stored as links and never followed, so a link loop ends nothing.
namespace FileManagerArchive {

// Writes a new ZIP file at `archivePath` that holds `item` under its own name (a folder with
// everything below it). Fails, rather than writing an archive with something missing, when an
// entry cannot be read (an unreadable folder, a file that vanished meanwhile). None on success,
// else why not; a failed archive file is left to the caller to remove. Blocks: call it off the
// main thread.
std::optional<QString> write(const QByteArray& item, const QByteArray& archivePath, const CancellationToken& cancel);

} // namespace FileManagerArchive
} // namespace pelko
