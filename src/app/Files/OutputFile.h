#pragma once

#include "app/Files/SafeFileOperations.h"

#include <QString>

#include <memory>

class QTemporaryFile;

namespace pelko {

class FileOperations;

// A new file written beside its input. The content goes to a hidden temporary file in the
// target folder first; publish() moves the finished file to the first free name (see
// freeName()), never replacing anything, so that a failure or a crash part-way leaves no
// half-written file under a real name. The temporary file is removed when it was not published.
class OutputFile {
public:
    explicit OutputFile(const QString& folder);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Whether the temporary file could be made; its path to write to.
    bool isOpen() const;
    QString path() const;

    // Moves the written file to `wanted` or, when another item holds that name (also one that
    // appeared meanwhile), to the next free name. The moved path, or the reason it could not move.
    PathOrError publish(FileOperations& files, const QString& wanted, const QString& extension);

    // `path` with its extension replaced by `extension`, or, while an item exists there, the same
    // with "-2", "-3", ... before the extension. The extension is what follows the name's last
    // dot; a name starting with its only dot has none.
    static QString freeName(const QString& path, const QString& extension);

private:
    std::unique_ptr<QTemporaryFile> m_file;
    bool m_published = false;
};

} // namespace pelko
