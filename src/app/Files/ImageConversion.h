#pragma once

#include "app/Files/SafeFileOperations.h"
#include "core/util/CancellationToken.h"

#include <QString>

#include <vector>

namespace pelko {

class FileOperations;

// Converting a picture into another format with Qt's image classes: the copy is written beside
// the original under a free name, the original never changes.
namespace ImageConversion {

struct Target {
    QString key;       // "png", "jpeg", "heic"
    QString label;     // shown in "Convert to %@"
    QString extension; // of the written file
    QByteArray format; // Qt's image format name
};

// The targets in the order the actions panel lists them, each only where this system can write
// its format.
std::vector<Target> targets();
// The target of a key among targets(); none for an unknown key or a format that cannot be written.
std::optional<Target> target(const QString& key);

// Whether the file name's extension names a picture type (the contents are not read, so a
// folder named "x.png" counts).
bool isImage(const QString& path);

// Reads `source` (applying its orientation tag, so the copy looks as the original is shown) and
// writes it as `key` beside it at OutputFile::freeName(source, extension). JPEG has no
// transparency: transparent parts become white. Safe off the main thread.
PathOrError convert(FileOperations& files, const QString& source, const QString& key, const CancellationToken& cancel = {});

} // namespace ImageConversion

} // namespace pelko
