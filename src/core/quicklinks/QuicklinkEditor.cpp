/*
 * Keeps the editable rows apart from the store: setters change only m_links, and dirtiness comes
 * from comparing signature() with the reference that take() records whenever rows are adopted from
 * the store. save() cleans and checks a copy, encodes it and writes the file through the context's
 * writer, then forces the store to reload and adopts its list, so the saved form becomes the new
 * reference. A failed check or write only sets the message and leaves both the rows and the file
 * as they were.
 */
#include "core/quicklinks/QuicklinkEditor.h"

#include "core/quicklinks/QuicklinkStore.h"
#include "core/text/NewlineTrim.h"
#include "core/text/SpaceTrim.h"
#include "core/text/UnicodeCase.h"

#include <set>

namespace pelko {

namespace {

// Each line of the text joined with one space, so a pasted "a" and "b" on two lines becomes "a b".
QString oneLine(const QString& text)
{
    return NewlineTrim::lines(text).join(QLatin1Char(' '));
}

// The keyword is trimmed before lower-casing, so " G " and "g" become the same keyword for the
// duplicate check in save().
Quicklink cleaned(const Quicklink& link)
{
    return Quicklink{.name = SpaceTrim::trimmed(link.name),
                     .url = SpaceTrim::trimmed(link.url),
                     .keyword = UnicodeCase::lowerCased(SpaceTrim::trimmed(link.keyword))};
}

bool isWebAddress(const QString& url)
{
    return url.startsWith(QLatin1String("https://")) || url.startsWith(QLatin1String("http://"));
}

} // namespace

const QString QuicklinkEditor::kExampleURL = QStringLiteral("https://example.com/search?q={query}");

QuicklinkEditor::QuicklinkEditor(Context context) : m_context(context)
{
    take(m_context.store.links());
}

QString QuicklinkEditor::signature() const
{
    QStringList rows;
    rows.reserve(qsizetype(m_links.size()));
    for (const Quicklink& link : m_links)
        rows << link.keyword + QChar(0x0001) + link.name + QChar(0x0001) + link.url;
    return rows.join(QChar(0x0002));
}

void QuicklinkEditor::take(std::vector<Quicklink> links)
{
    m_links = std::move(links);
    // The reference is taken after the rows are replaced, so the new rows count as clean.
    m_reference = signature();
    m_dirty = false;
}

void QuicklinkEditor::edited()
{
    // Dirtiness is never cleared here: an edit undone by hand leaves the rows dirty, but then
    // keeps the message.
    if (signature() != m_reference) {
        m_dirty = true;
        m_message.reset();
    }
}

void QuicklinkEditor::reload()
{
    // The store is refreshed first, so the rows reflect the file as it is now.
    m_context.store.reloadIfChanged();
    take(m_context.store.links());
}

void QuicklinkEditor::setKeyword(std::size_t row, const QString& keyword)
{
    if (row < m_links.size()) {
        m_links[row].keyword = oneLine(keyword);
        edited();
    }
}

void QuicklinkEditor::setName(std::size_t row, const QString& name)
{
    if (row < m_links.size()) {
        m_links[row].name = oneLine(name);
        edited();
    }
}

void QuicklinkEditor::setURL(std::size_t row, const QString& url)
{
    if (row < m_links.size()) {
        m_links[row].url = oneLine(url);
        edited();
    }
}

void QuicklinkEditor::addRow()
{
    // Name and keyword start empty; save() drops a row without a keyword, so an added row left
    // untouched is never written.
    m_links.push_back(Quicklink{.url = kExampleURL});
    edited();
}

void QuicklinkEditor::removeRow(std::size_t row)
{
    if (row < m_links.size()) {
        m_links.erase(m_links.begin() + std::ptrdiff_t(row));
        edited();
    }
}

void QuicklinkEditor::restoreDefaults()
{
    // edited() runs first so that a failed save leaves the restored rows marked dirty; a
    // successful one clears the mark through take().
    m_links = Quicklinks::defaults();
    edited();
    save();
}

void QuicklinkEditor::save()
{
    // Filtering works on cleaned copies; m_links keeps the user's text until a write succeeds.
    std::vector<Quicklink> kept;
    for (const Quicklink& link : m_links) {
        Quicklink clean = cleaned(link);
        if (!clean.keyword.isEmpty() && !clean.url.isEmpty())
            kept.push_back(std::move(clean));
    }
    std::set<QString> keywords;
    for (const Quicklink& link : kept) {
        // The first repeated keyword stops the save before any URL is checked.
        if (!keywords.insert(link.keyword).second) {
            m_message = QStringLiteral("Two quicklinks share a keyword.");
            return;
        }
    }
    for (const Quicklink& link : kept) {
        if (!isWebAddress(link.url)) {
            // Only the first offending row is named.
            m_message = link.keyword + QStringLiteral(" needs an http(s) URL.");
            return;
        }
    }
    // A list that cannot be encoded writes nothing: the file on disk stays the user's.
    const std::optional<QByteArray> json = Quicklinks::json(kept);
    if (!json) {
        m_message = QStringLiteral("The quicklinks could not be written as UTF-8.");
        return;
    }
    if (std::optional<QString> error = AtomicFile::write(m_context.store.path(), *json, m_context.writer)) {
        m_message = *error;
        return;
    }
    // A full reload, not reloadIfChanged(): the file is read even if its time looks unchanged.
    // Adopting the store's list shows the rows as saved, trimmed and without the dropped ones.
    m_context.store.reload();
    take(m_context.store.links());
    m_message = QStringLiteral("Saved");
}

std::optional<QString> QuicklinkEditor::testAddress(std::size_t row) const
{
    if (row >= m_links.size())
        return std::nullopt;
    const std::optional<QUrl> url = m_links[row].urlFor(QStringLiteral("test"));
    if (!url)
        return std::nullopt;
    return url->toString(QUrl::FullyEncoded);
}

} // namespace pelko
