#pragma once

#include "app/Model/PaletteMode.h"
#include "core/commands/ScriptCommand.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace pelko {

class Preferences;
class BuiltinCommandsCache;

// Mode keywords: a root query that starts with one of these words and a space switches the palette
// into the word's mode with the rest of the query. One entry per mode; the user may replace an
// entry's words ("keywordOverrides"), and the words of the palette language are added after them.
class Keywords {
public:
    static constexpr const char* kOverridesKey = "keywordOverrides";

    struct Entry {
        QString id;    // identity and override key
        QString title; // English; shown through Localization::string
        PaletteMode mode;
        QStringList defaults; // lower case, in order
    };

    struct Pair {
        QString word; // with its trailing space
        PaletteMode mode;
    };

    // Other keyword spaces a new word must not collide with; absent when the environment has none.
    struct Neighbours {
        struct Quicklink {
            QString keyword;
            QString name;
        };
        std::optional<std::vector<Quicklink>> quicklinks;  // in store order
        std::optional<std::vector<ScriptCommand>> commands; // in registry order
    };

    // The palette language's extra words for a key ("mode.timers"); empty in English.
    using Synonyms = std::function<QStringList(const QString& key)>;

    explicit Keywords(Preferences& prefs, BuiltinCommandsCache* builtinCache = nullptr, Synonyms synonyms = {})
        : m_prefs(prefs), m_builtinCache(builtinCache), m_synonyms(std::move(synonyms))
    {
    }

    // The 23 entries in table order, built once.
    static const std::vector<Entry>& entries();
    static const Entry* entry(const QString& id);
    // The words of contact actions ("message", "call", ...), which are not mode keywords but take
    // the same place at the start of a query.
    static const QStringList& contactWords();

    // A stored value that is not a dictionary of string lists reads as empty.
    QMap<QString, QStringList> overrides() const;
    // Stores the dictionary and clears the built-in table's cache; posts nothing.
    void setOverrides(const QMap<QString, QStringList>& overrides);

    // The override (else the defaults), then the localised words.
    QStringList keywords(const Entry& entry) const;
    // Lower-cases and trims each word, drops empty and repeated ones; a list equal to the defaults,
    // or an empty one, removes the override.
    void set(const QStringList& words, const Entry& entry);

    // Every (word + space, mode) pair in force, longest word first, ties in entry order.
    std::vector<Pair> table() const;
    // The first pair whose word begins the lower-cased query, with the rest of the query.
    std::optional<std::pair<PaletteMode, QString>> match(const QString& query) const;

    // The message for a word already taken elsewhere, else none. Only the titles inside are
    // localised. `excludingId` is the entry being edited.
    std::optional<QString> conflict(const QString& word, const QString& excludingId, const Neighbours& neighbours) const;

private:
    QStringList keywords(const Entry& entry, const QMap<QString, QStringList>& overrides) const;

    Preferences& m_prefs;
    BuiltinCommandsCache* m_builtinCache;
    Synonyms m_synonyms;
};

} // namespace pelko
