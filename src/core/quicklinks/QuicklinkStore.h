#pragma once

#include "core/quicklinks/Quicklinks.h"

#include <QString>

#include <optional>
#include <vector>

namespace pelko {

// The user's quicklinks as read from the quicklinks file, read again when the file changes.
// Nothing is written through the store: writers write the file and then ask it to reload. Main
// thread only.
class QuicklinkStore final {
public:
    // Reads nothing yet: links() are the built-in ones until the first reload().
    explicit QuicklinkStore(QString path);

    const QString& path() const { return m_path; }
    // In file order; may be empty (the user removed them all).
    const std::vector<Quicklink>& links() const { return m_links; }
    // The file's modification time (nanoseconds since the epoch) seen by the last reload; absent
    // before the first one and when the file's attributes could not be read.
    std::optional<qint64> lastModified() const { return m_lastModified; }

    // Reads the file now. A missing, unreadable or malformed file gives the built-in list in memory
    // and is left as it is; its time is remembered all the same, so it is not read again until it
    // changes.
    void reload();
    // reload() when the file's modification time differs from lastModified(), a file that appeared
    // or vanished included; otherwise costs one attribute lookup.
    void reloadIfChanged();

private:
    QString m_path;
    std::vector<Quicklink> m_links;
    std::optional<qint64> m_lastModified;
};

} // namespace pelko
