/*
 * Builds emoji rows and orders them for a search and for the empty field. Pins are a string list
 * stored in Preferences under kKey, with the newest first. item builds one row whose extra actions
 * toggle the pin and paste toned variants. items puts pinned search hits first, and browse fills
 * rows from pins, then from recent usage keys carrying kPrefix, then from faces. EmojiRowSource
 * serves the same rows to another source through its stored environment.
 */
#include "app/Quick/EmojiResults.h"

#include "app/Search/SearchSources.h"
#include "core/calc/EmojiTones.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/storage/UsageStore.h"
#include "core/util/Clock.h"

#include <QSet>

namespace pelko {

namespace {

// The most hits asked of the index for one search.
constexpr int kSearchLimit = 40;
// How many top usage keys browse asks for; keys that are not emoji still count toward this number.
constexpr int kUsedKeys = 60;
// browse stops taking used emoji once it holds this many rows.
constexpr int kBrowseStop = 24;
// Faces are added only when browse holds this many rows or fewer.
constexpr int kFaceFillBelow = 11;
constexpr int kFaces = 24;
// Used for both id and usageKey, so browse can recover the character from a usage key by removing
// the prefix.
const QString kPrefix = QStringLiteral("emoji:");

// A linear scan that returns a pointer into EmojiIndex::all(), or nullptr when no entry has this
// character.
const EmojiEntry* find(const QString& character)
{
    for (const EmojiEntry& entry : EmojiIndex::all())
        if (entry.character == character)
            return &entry;
    return nullptr;
}

} // namespace

QStringList EmojiPins::all(const Preferences& prefs)
{
    // A missing preference reads as no pins.
    return prefs.stringListValue(QString::fromLatin1(kKey)).value_or(QStringList());
}

void EmojiPins::toggle(Preferences& prefs, const QString& character)
{
    QStringList pins = all(prefs);
    // Removes only the first occurrence when pinned. Otherwise the character is prepended, so the
    // newest pin comes first, and the whole list is written back.
    if (const qsizetype at = pins.indexOf(character); at >= 0)
        pins.removeAt(at);
    else
        pins.prepend(character);
    prefs.setStringList(QString::fromLatin1(kKey), pins);
}

ResultItem EmojiResults::item(const EmojiEntry& entry, const SearchEnvironment& env)
{
    const SearchEnvironment* search = &env;
    const QString character = entry.character;
    // The pin state is read when the row is built, so the pin action's title and subtitle reflect
    // that moment.
    const bool pinned = EmojiPins::all(env.prefs).contains(character);
    ResultItem row{
        .id = kPrefix + character,
        .title = entry.name,
        .subtitle = pinned ? std::optional<QString>(QStringLiteral("Pinned")) : std::nullopt,
        .icon = ItemIcon::emoji(character),
        .accessory = QStringLiteral("Paste"),
        .usageKey = kPrefix + character,
        .action = ResultItem::Action::run([search, character] {
            search->ui().pasteText(character);
        }),
    };
    row.alternateAction = [search, character] {
        search->ui().copyAndHide(character);
    };
    row.primaryLabel = Localization::string(QStringLiteral("Paste"));
    row.alternateLabel = Localization::string(QStringLiteral("Copy"));
    row.extraActions.push_back(ExtraAction{
        .id = QStringLiteral("pin"),
        .title = pinned ? QStringLiteral("Unpin") : QStringLiteral("Pin to the top"),
        .subtitle = pinned ? std::nullopt : std::optional<QString>(QStringLiteral("Shows first when the emoji field is empty")),
        .symbol = pinned ? QStringLiteral("pin.slash") : QStringLiteral("pin"),
        .action = [search, character] {
            EmojiPins::toggle(search->prefs, character);
            search->ui().hidePalette();
        },
    });
    // Tone actions are offered only for characters that support a tone, one for each modifier.
    if (EmojiTones::supportsTone(character)) {
        for (const auto& [name, modifier] : EmojiTones::modifiers()) {
            const QString toned = EmojiTones::apply(modifier, character);
            row.extraActions.push_back(ExtraAction{
                .id = QStringLiteral("tone.") + name,
                .title = toned + QStringLiteral("  Paste ") + name + QStringLiteral(" skin tone"),
                .symbol = QStringLiteral("hand.raised"),
                .action = [search, toned] {
                    search->ui().pasteText(toned);
                },
            });
        }
    }
    return row;
}

std::vector<ResultItem> EmojiResults::items(const QString& query, const SearchEnvironment& env)
{
    const QStringList pins = EmojiPins::all(env.prefs);
    std::vector<ResultItem> pinned;
    std::vector<ResultItem> others;
    for (const EmojiEntry& entry : EmojiIndex::search(query, kSearchLimit))
        (pins.contains(entry.character) ? pinned : others).push_back(item(entry, env));
    pinned.insert(pinned.end(), std::make_move_iterator(others.begin()), std::make_move_iterator(others.end()));
    return pinned;
}

std::vector<ResultItem> EmojiResults::browse(const SearchEnvironment& env)
{
    std::vector<ResultItem> rows;
    QSet<QString> added;
    // Skips characters already added, so a pinned emoji that also appears in usage is shown once.
    auto add = [&](const EmojiEntry& entry) {
        if (added.contains(entry.character))
            return;
        added.insert(entry.character);
        rows.push_back(item(entry, env));
    };
    // Pins no longer in the index are skipped.
    for (const QString& pin : EmojiPins::all(env.prefs))
        if (const EmojiEntry* entry = find(pin))
            add(*entry);
    if (env.usage) {
        for (const QString& key : env.usage->topKeys(kUsedKeys, env.clock.now())) {
            if (!key.startsWith(kPrefix))
                continue;
            // The index is looked up with the usage key minus its prefix.
            if (const EmojiEntry* entry = find(key.mid(kPrefix.size())))
                add(*entry);
            // The check follows the add, so when pins already reach 24 rows, at most one used
            // emoji is still added before the loop stops.
            if (int(rows.size()) >= kBrowseStop)
                break;
        }
    }
    // Up to 24 face hits fill a sparse list; any already present are skipped.
    if (int(rows.size()) <= kFaceFillBelow)
        for (const EmojiEntry& entry : EmojiIndex::search(QStringLiteral("face"), kFaces))
            add(entry);
    return rows;
}

std::vector<EmojiSource::Hit> EmojiRowSource::search(const QString& query, int limit)
{
    std::vector<Hit> hits;
    // Each hit pairs the character with its full row.
    for (const EmojiEntry& entry : EmojiIndex::search(query, limit))
        hits.push_back(Hit{entry.character, EmojiResults::item(entry, m_env)});
    return hits;
}

std::optional<ResultItem> EmojiRowSource::item(const QString& character)
{
    // No row when the character is not in the index.
    if (const EmojiEntry* entry = find(character))
        return EmojiResults::item(*entry, m_env);
    return std::nullopt;
}

} // namespace pelko
