#pragma once

#include "core/snippets/Snippet.h"

#include <QString>

#include <optional>
#include <vector>

namespace pelko {

// The user's snippets as read from the snippets file, read again when the file changes. Writers
// (the editor, the importer) write the file themselves and then call reload(). Main thread only.
class SnippetStore final {
public:
    // Reads nothing yet: snippets() is empty until the first reload().
    explicit SnippetStore(QString path);

    const QString& path() const { return m_path; }
    // In file order; empty when the file is missing, unreadable or not valid UTF-8.
    const std::vector<Snippet>& snippets() const { return m_snippets; }
    // The file's modification time (nanoseconds since the epoch) seen by the last reload; absent
    // before the first one and when the file's attributes could not be read.
    std::optional<qint64> lastModified() const { return m_lastModified; }

    // Writes the starter file when nothing is at the path. The file appears whole or not at all,
    // and an existing file, even an empty one or one that appears meanwhile, is never replaced.
    // True when it wrote the file; false when a file was there or it could not be written (the
    // next launch tries again).
    bool createDefaultIfMissing();
    // Reads the file now; never fails. The file is never rewritten, whatever it holds.
    void reload();
    // reload() when the file's modification time differs from lastModified(), a file that
    // appeared or vanished included; otherwise costs one attribute lookup.
    void reloadIfChanged();

private:
    QString m_path;
    std::vector<Snippet> m_snippets;
    std::optional<qint64> m_lastModified;
};

} // namespace pelko
