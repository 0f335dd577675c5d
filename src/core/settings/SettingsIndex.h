#pragma once

#include "core/settings/SettingsPage.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pelko {

// The searchable settings: one entry per control a settings page marks with its label, the page
// that holds it, and a few extra English search words. The settings window's search field asks
// matches() on every keystroke; the pages mark the same labels with settingAnchor(), so that a
// chosen result can be scrolled to and ringed.
class SettingsIndex {
public:
    struct Entry {
        SettingsPage page;
        // The label in the interface language of the moment the index was built.
        QString label;
        // Extra English words that take part in matching; empty for most entries.
        QString synonyms;

        // The page's raw value, "|", the label: unique within the index.
        QString id() const { return page.rawValue() + QLatin1Char('|') + label; }
        bool operator==(const Entry&) const = default;
    };

    // Builds the entries with the labels translated into the interface language in force now.
    SettingsIndex();

    // The app's index, built on first use (once, even when two threads ask at the same time) and
    // kept for the life of the process; a later change of language does not rebuild it.
    static const SettingsIndex& shared();

    // The built-in extensions' titles, which are names and stay untranslated.
    static const QStringList& extensionTitles();

    const std::vector<Entry>& entries() const { return m_entries; }

    // The entries whose search text (label, page title, page summary, extra words; lower-cased
    // with the full Unicode mapping) contains every word of the lower-cased query, split at any
    // white space. Index order, no ranking; nothing for a query without words. Page titles and
    // summaries are read afresh on each call.
    std::vector<Entry> matches(const QString& query) const;

    // The entry's extra search words, or an empty text.
    static QString synonyms(const Entry& entry) { return entry.synonyms; }

private:
    std::vector<Entry> m_entries;
};

} // namespace pelko
