#pragma once

#include "core/quicklinks/Quicklinks.h"
#include "core/util/AtomicFile.h"

#include <QString>

#include <optional>
#include <vector>

namespace pelko {

class QuicklinkStore;

// The quicklinks half of the settings page "Snippets": the user's quicklinks as a table whose
// rows are edited in place and written only by Save or Restore Defaults. Saving cleans and checks
// the rows, replaces quicklinks.json as a whole and makes the store read it back, so the palette
// uses the new quicklinks at once. The widget binds its fields to this state; nothing here draws.
// Main thread only.
class QuicklinkEditor final {
public:
    struct Context {
        QuicklinkStore& store;
        // How the file's bytes are written; empty: all at once.
        AtomicFile::Writer writer = {};
    };

    // The address a new row starts with (on a host reserved for examples).
    static const QString kExampleURL;

    // The rows start as the store's list, not dirty and without a message.
    explicit QuicklinkEditor(Context context);

    const std::vector<Quicklink>& links() const { return m_links; }
    const std::optional<QString>& message() const { return m_message; }
    bool dirty() const { return m_dirty; }
    // The fingerprint of the table: each row's keyword, name and URL joined by U+0001, the rows
    // joined by U+0002. Any edit in any field, any added, removed or restored row changes it.
    QString signature() const;

    // The section is shown: the store reads its file if it changed and the rows become its list.
    void reload();

    // The user's edits. The fields are single-line: a pasted line break becomes a space.
    void setKeyword(std::size_t row, const QString& keyword);
    void setName(std::size_t row, const QString& name);
    void setURL(std::size_t row, const QString& url);
    void addRow();
    void removeRow(std::size_t row);
    // The built-in list in place of the rows, saved at once.
    void restoreDefaults();

    // Cleans the rows (trimmed, keywords lower-cased), drops those without a keyword or URL,
    // refuses shared keywords, then addresses that are not http(s), and writes the rest.
    void save();

    // The address the row's test button opens: the URL filled with the query "test", or the URL
    // as it stands when it has no "{query}"; absent when that is no URL.
    std::optional<QString> testAddress(std::size_t row) const;

private:
    // After an edit: the rows are dirty once they differ from the reference.
    void edited();
    // Rows the editor put in place itself: they become the reference.
    void take(std::vector<Quicklink> links);

    Context m_context;
    std::vector<Quicklink> m_links;
    QString m_reference;
    std::optional<QString> m_message;
    bool m_dirty = false;
};

} // namespace pelko
