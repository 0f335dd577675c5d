/*
 * Holds the fixed table of mode keyword entries and combines it with the user's stored overrides
 * and the palette language's extra words into the words that switch the palette into a mode.
 * overrides() reads the stored dictionary and setOverrides() writes it back and clears the
 * built-in commands cache; set() cleans a word list before storing it through them. table()
 * re-reads the store on every call and orders the pairs longest first, which match() depends on.
 * conflict() checks a candidate word against the entries, quicklinks, script commands and contact
 * words.
 */
#include "app/Model/Keywords.h"

#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/search/BuiltinCommandsCache.h"
#include "core/text/Graphemes.h"
#include "core/text/Trim.h"

#include <algorithm>

namespace pelko {

const std::vector<Keywords::Entry>& Keywords::entries()
{
    // A function-local static, built on the first call; entry() hands out pointers into it that
    // stay valid for the rest of the program.
    static const std::vector<Entry> list = {
        {"passwords", "1Password", PaletteMode::passwords, {"1p", "1password"}},
        {"places", Localization::translatable("Places"), PaletteMode::places, {"map", "maps", "places", "loc"}},
        {"apps", Localization::translatable("Apps"), PaletteMode::apps, {"apps"}},
        {"translate", Localization::translatable("Translate"), PaletteMode::translate, {"tr", "translate"}},
        {"ask", Localization::translatable("Assistant"), PaletteMode::askWith(std::nullopt), {"ask", "ai"}},
        {"emoji", Localization::translatable("Emoji"), PaletteMode::emoji, {"emoji"}},
        {"shortcuts", Localization::translatable("Shortcuts"), PaletteMode::shortcuts, {"sc"}},
        {"menu", Localization::translatable("Menu items"), PaletteMode::menu, {"menu"}},
        {"agenda", Localization::translatable("Agenda"), PaletteMode::agenda, {"cal"}},
        {"reminders", Localization::translatable("Reminders"), PaletteMode::reminders, {"rem"}},
        {"contacts", Localization::translatable("Contacts"), PaletteMode::contacts, {"ct"}},
        {"layouts", Localization::translatable("Window layouts"), PaletteMode::layouts, {"layout"}},
        {"notes", Localization::translatable("Notes"), PaletteMode::notes, {"notes", "nt"}},
        {"bookmarks", Localization::translatable("Bookmarks"), PaletteMode::bookmarks, {"bm", "bookmark"}},
        {"timers", Localization::translatable("Timers"), PaletteMode::timers, {"timer", "alarm"}},
        {"tasks", Localization::translatable("Tasks"), PaletteMode::tasks, {"task", "todo"}},
        {"processes", Localization::translatable("Process Monitor"), PaletteMode::processes, {"top"}},
        {"settingsPanes", Localization::translatable("Settings"), PaletteMode::settingsPanes, {"sys"}},
        {"screenTime", Localization::translatable("Screen time"), PaletteMode::screenTime, {"usage", "screen time"}},
        {"tabs", Localization::translatable("Browser tabs"), PaletteMode::tabs, {"tab", "tabs"}},
        {"history", Localization::translatable("Browser history"), PaletteMode::browserHistory, {"hist", "bh", "visited"}},
        {"recent", Localization::translatable("Recent files"), PaletteMode::recent, {"recent", "recents"}},
        {"windows", Localization::translatable("Window switcher"), PaletteMode::windows, {"w", "windows", "win"}},
    };
    return list;
}

// A linear scan by id; an unknown id gives nullptr.
const Keywords::Entry* Keywords::entry(const QString& id)
{
    for (const Entry& e : entries()) {
        if (e.id == id)
            return &e;
    }
    return nullptr;
}

const QStringList& Keywords::contactWords()
{
    static const QStringList words = {"message", "msg", "text", "imessage", "call", "phone", "email", "facetime"};
    return words;
}

QMap<QString, QStringList> Keywords::overrides() const
{
    // No stored value, or one that is not a map, gives the empty dictionary.
    const std::optional<QVariantMap> stored = m_prefs.mapValue(QLatin1String(kOverridesKey));
    if (!stored)
        return {};
    QMap<QString, QStringList> result;
    for (auto it = stored->begin(); it != stored->end(); ++it) {
        // Every value must be a list of strings, else the whole dictionary reads as empty.
        const QVariant& value = it.value();
        QStringList words;
        // A list of strings is taken whole; a plain variant list is checked element by element, so
        // a value like ["tm", 3] makes the whole result empty.
        if (value.typeId() == QMetaType::QStringList) {
            words = value.toStringList();
        } else if (value.typeId() == QMetaType::QVariantList) {
            for (const QVariant& element : value.toList()) {
                if (element.typeId() != QMetaType::QString)
                    return {};
                words.append(element.toString());
            }
        } else {
            return {};
        }
        result.insert(it.key(), words);
    }
    return result;
}

void Keywords::setOverrides(const QMap<QString, QStringList>& overrides)
{
    QVariantMap stored;
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        stored.insert(it.key(), it.value());
    // The cache is cleared after every write, even when the dictionary did not change.
    m_prefs.setMap(QLatin1String(kOverridesKey), stored);
    if (m_builtinCache)
        m_builtinCache->invalidate();
}

// An override replaces the defaults entirely, but the language's words for "mode." plus the id
// (e.g. "mode.timers") are still appended, unchanged in case and not deduplicated. conflict()
// passes the overrides it read once, so the store is not re-read for each entry.
QStringList Keywords::keywords(const Entry& entry, const QMap<QString, QStringList>& overrides) const
{
    QStringList words = overrides.contains(entry.id) ? overrides.value(entry.id) : entry.defaults;
    if (m_synonyms)
        words += m_synonyms(QStringLiteral("mode.") + entry.id);
    return words;
}

QStringList Keywords::keywords(const Entry& entry) const
{
    return keywords(entry, overrides());
}

void Keywords::set(const QStringList& words, const Entry& entry)
{
    QStringList cleaned;
    for (const QString& word : words) {
        // Only spaces and tabs are trimmed. For example, {" Timer", "timer", "", "ALARM"} cleans
        // to {"timer", "alarm"}.
        const QString w = trimSpacesAndTabs(word.toLower());
        if (!w.isEmpty() && !cleaned.contains(w))
            cleaned.append(w);
    }
    QMap<QString, QStringList> stored = overrides();
    // The comparison with the defaults is order-sensitive: {"timer", "alarm"} equals the timers
    // defaults and removes the override, while {"alarm", "timer"} is stored as one.
    if (cleaned.isEmpty() || cleaned == entry.defaults)
        stored.remove(entry.id);
    else
        stored.insert(entry.id, cleaned);
    setOverrides(stored);
}

std::vector<Keywords::Pair> Keywords::table() const
{
    std::vector<Pair> pairs;
    std::vector<qsizetype> lengths;
    for (const Entry& e : entries()) {
        for (const QString& word : keywords(e)) {
            pairs.push_back({word + QLatin1Char(' '), e.mode});
            // The length is counted in graphemes of the word with its trailing space: "screen time
            // " counts 12, "w " counts 2.
            lengths.push_back(Graphemes::count(pairs.back().word));
        }
    }
    std::vector<std::size_t> order(pairs.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // A stable sort of indices keeps entry order among equal lengths. Longest first matters where
    // one word with its space begins another: with an override "screen", "screen time foo" must
    // match "screen time " before "screen ".
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return lengths[a] > lengths[b]; });
    std::vector<Pair> sorted;
    sorted.reserve(pairs.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(pairs[i]));
    return sorted;
}

std::optional<std::pair<PaletteMode, QString>> Keywords::match(const QString& query) const
{
    const QString lowered = query.toLower();
    // table() is rebuilt on every call, so each match reads the stored overrides afresh.
    for (const Pair& pair : table()) {
        if (lowered.startsWith(pair.word))
            return std::make_pair(pair.mode, query.mid(pair.word.size()));
    }
    return std::nullopt;
}

std::optional<QString> Keywords::conflict(const QString& word, const QString& excludingId, const Neighbours& neighbours) const
{
    // The word is lower-cased but not trimmed. Checks run in the order entries, quicklinks, script
    // commands, contact words, and the first hit gives the message, e.g. Translate already uses
    // “tr”.
    const QString w = word.toLower();
    const QString open = QStringLiteral("“");
    const QString close = QStringLiteral("”");
    const QMap<QString, QStringList> stored = overrides();
    for (const Entry& e : entries()) {
        // The entries' words include overrides and synonyms, so a word taken only through the
        // language's extra words also counts as a conflict.
        if (e.id != excludingId && keywords(e, stored).contains(w))
            return Localization::string(e.title) + QStringLiteral(" already uses ") + open + w + close;
    }
    if (neighbours.quicklinks) {
        for (const auto& link : *neighbours.quicklinks) {
            if (link.keyword.toLower() == w)
                return QStringLiteral("The ") + link.name + QStringLiteral(" quicklink already uses ") + open + w + close;
        }
    }
    if (neighbours.commands) {
        for (const ScriptCommand& command : *neighbours.commands) {
            if (command.manifest.keyword && command.manifest.keyword->toLower() == w)
                return QStringLiteral("The ") + command.manifest.name + QStringLiteral(" command already uses ") + open + w + close;
        }
    }
    for (const QString& contact : contactWords()) {
        if (contact.trimmed() == w)
            return open + w + close + QStringLiteral(" is a contact action (message, call, email)");
    }
    return std::nullopt;
}

} // namespace pelko
