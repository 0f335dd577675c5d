/*
 * Holds the snippet editor's state: a working copy of the store's snippets, the selected name, and
 * the name, keyword and body fields being edited. Add, remove and save each serialize the whole
 * list over the snippets file through AtomicFile and then re-read the store. The list shown is
 * therefore the one parsed back from disk, and m_message reports the outcome.
 */
#include "core/snippets/SnippetEditor.h"

#include "core/prefs/Preferences.h"
#include "core/snippets/ExpansionSwitch.h"
#include "core/snippets/SnippetExpander.h"
#include "core/snippets/SnippetFile.h"
#include "core/snippets/SnippetStore.h"
#include "core/text/NewlineTrim.h"
#include "core/text/SpaceTrim.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace pelko {

namespace {

const QString kNewSnippet = QStringLiteral("New Snippet");

// A pasted text cut at its line breaks and put back together on one line.
QString oneLine(const QString& text)
{
    // The name and keyword fields take pasted text on one line, its lines joined with single
    // spaces.
    return NewlineTrim::lines(text).join(QLatin1Char(' '));
}

// The header of the file as it is on disk; none when it cannot be read as UTF-8.
std::optional<QString> headerOnDisk(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(file.readAll());
    if (decoder.hasError())
        return std::nullopt;
    return SnippetFile::header(text);
}

} // namespace

// Expansion is on when the preference has never been stored.
SnippetEditor::SnippetEditor(Context context)
    : m_context(context),
      m_expandSnippets(context.prefs.boolValue(QString::fromLatin1(kExpandKey)).value_or(true)),
      m_snippets(context.store.snippets())
{
}

void SnippetEditor::setExpandSnippets(bool on)
{
    m_expandSnippets = on;
    // The value is stored before start or stop is called, as ExpansionSwitch's contract states.
    m_context.prefs.setBool(QString::fromLatin1(kExpandKey), on);
    if (on)
        m_context.expansion.start();
    else
        m_context.expansion.stop();
}

void SnippetEditor::setName(const QString& name)
{
    m_name = oneLine(name);
}

void SnippetEditor::setKeyword(const QString& keyword)
{
    m_keyword = oneLine(keyword);
}

QString SnippetEditor::preview() const
{
    return SnippetExpander::expand(m_text, QStringLiteral("(clipboard)"), m_context.clock).text;
}

bool SnippetEditor::canSave() const
{
    return !SpaceTrim::trimmed(m_name).isEmpty();
}

// The selection is recorded even when no snippet has that name; the fields then keep their
// previous contents.
void SnippetEditor::select(const std::optional<QString>& name)
{
    m_selected = name;
    load(name);
}

void SnippetEditor::load(const std::optional<QString>& name)
{
    if (!name)
        return;
    const auto it = std::find_if(m_snippets.begin(), m_snippets.end(), [&](const Snippet& s) { return s.name == *name; });
    if (it != m_snippets.end())
        fill(*it);
}

void SnippetEditor::fill(const Snippet& snippet)
{
    m_name = snippet.name;
    m_keyword = snippet.keyword.value_or(QString());
    m_text = snippet.body;
    m_message.reset();
}

void SnippetEditor::reload()
{
    m_context.store.reloadIfChanged();
    m_snippets = m_context.store.snippets();
    // Only an editor with nothing selected picks the first snippet; an existing selection is kept
    // even if the re-read list no longer has it.
    if (!m_selected && !m_snippets.empty()) {
        m_selected = m_snippets.front().name;
        fill(m_snippets.front());
    }
}

void SnippetEditor::add()
{
    auto taken = [this](const QString& name) {
        return std::any_of(m_snippets.begin(), m_snippets.end(), [&](const Snippet& s) { return s.name == name; });
    };
    // Picks the first free name: with "New Snippet" and "New Snippet 2" taken, the loop yields
    // "New Snippet 3".
    QString name = kNewSnippet;
    for (int n = 2; taken(name); ++n)
        name = kNewSnippet + QLatin1Char(' ') + QString::number(n);
    m_snippets.push_back(Snippet{.name = name});
    m_selected = name;
    fill(m_snippets.back());
    write();
}

void SnippetEditor::remove()
{
    if (!m_selected)
        return;
    const QString name = *m_selected;
    // Removes every snippet with the selected name, since names may repeat, then selects the first
    // remaining one or none.
    std::erase_if(m_snippets, [&](const Snippet& s) { return s.name == name; });
    m_selected = m_snippets.empty() ? std::nullopt : std::optional<QString>(m_snippets.front().name);
    load(m_selected);
    write();
}

void SnippetEditor::save()
{
    const QString name = SpaceTrim::trimmed(m_name);
    // A snippet without a name would be dropped when the file is read back.
    if (!m_selected || name.isEmpty())
        return;
    const QString selected = *m_selected;
    // Only the first snippet with the selected name is replaced; later duplicates stay as they
    // are.
    const auto first = std::find_if(m_snippets.begin(), m_snippets.end(), [&](const Snippet& s) { return s.name == selected; });
    if (first == m_snippets.end())
        return;
    if (name != selected
        && std::any_of(m_snippets.begin(), m_snippets.end(), [&](const Snippet& s) { return s.name == name; })) {
        m_message = QStringLiteral("Another snippet is called that.");
        return;
    }
    // An all-space keyword is stored as none, so a saved keyword is never empty.
    const QString keyword = SpaceTrim::trimmed(m_keyword);
    *first = Snippet{.name = name, .body = m_text,
                     .keyword = keyword.isEmpty() ? std::nullopt : std::optional<QString>(keyword)};
    m_selected = name;
    write();
    // After a rename the fields are refilled from the re-read snippet. fill clears m_message, so
    // write's result is saved before the call and restored after it.
    if (name != selected) {
        const std::optional<QString> message = m_message;
        load(name);
        m_message = message;
    }
}

void SnippetEditor::write()
{
    // The header currently on disk is passed back in so the rewrite keeps it; an unreadable or
    // non-UTF-8 file gives none.
    const QString text = SnippetFile::serialize(m_snippets, headerOnDisk(m_context.store.path()));
    // On failure the error becomes the message and the in-memory list keeps the unsaved change, so
    // the store and the editor differ until the next reload.
    if (std::optional<QString> error = AtomicFile::write(m_context.store.path(), text.toUtf8(), m_context.writer)) {
        m_message = *error;
        return;
    }
    m_context.store.reload();
    m_snippets = m_context.store.snippets();
    m_message = QStringLiteral("Saved");
}

} // namespace pelko
