/*
 * Resolves a stored item key to the live row its source builds now, runs it, and gives the user's
 * hotkey items global shortcuts. `item` checks the feature gate, then `resolve` tests the key's
 * prefixes in a fixed order; the first prefix that matches returns, whether or not its object is
 * found. `run` resolves the key afresh on every press, so a shortcut follows later changes to the
 * sources. `ItemHotkeys` remembers the keys it has attached, so `installAll` can be called again
 * without doubling handlers.
 */
#include "app/Search/ItemCatalog.h"

#include "app/Model/Features.h"
#include "app/Search/RootSearch.h"
#include "app/Search/SearchSources.h"
#include "app/Search/SnippetResults.h"
#include "core/search/ItemKey.h"
#include "core/storage/Customizations.h"
#include "core/storage/UsageStore.h"
#include "core/util/Clock.h"
#include "core/util/Log.h"

#include <QUrl>

namespace pelko {

namespace {

// On a match, `rest` gets the key without its prefix (prefix + "abc" gives "abc"); on a miss
// `rest` is left untouched.
bool hasPrefix(const QString& key, const char16_t* prefix, QString& rest)
{
    const QString text = QString::fromUtf16(prefix);
    if (!key.startsWith(text))
        return false;
    rest = key.mid(text.size());
    return true;
}

ResultItem quicklinkItem(const QString& key, const Quicklink& link, const SearchEnvironment& env)
{
    // The action keeps only a pointer, so `env` must outlive the returned row.
    const SearchEnvironment* environment = &env;
    return ResultItem{
        .id = key,
        .title = link.name,
        .subtitle = link.url,
        .icon = ItemIcon::symbol(QStringLiteral("magnifyingglass")),
        .usageKey = key,
        .action = ResultItem::Action::run([environment, url = link.url] {
            environment->ui().hidePalette();
            QString address = url;
            // No query text reaches this row, so the placeholder is emptied rather than filled.
            address.replace(QLatin1String("{query}"), QString());
            const QUrl target(address, QUrl::StrictMode);
            // The palette is hidden either way; an invalid address or one without a scheme opens
            // nothing.
            if (target.isValid() && !target.scheme().isEmpty())
                environment->ui().open(target.toString());
        }),
    };
}

std::optional<ResultItem> resolve(const QString& key, const SearchEnvironment& env)
{
    QString rest;
    if (hasPrefix(key, ItemKey::kCompanion, rest)) {
        // Empty parts are dropped: "a|b" gives row("a", "b"), "a" gives row("a", ""), "|b" gives
        // row("b", ""), and "|" resolves to nothing.
        const QStringList parts = rest.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        if (parts.isEmpty())
            return std::nullopt;
        return env.companions().row(parts.first(), parts.size() > 1 ? parts.at(1) : QString());
    }
    if (hasPrefix(key, ItemKey::kApp, rest)) {
        // The app source is searched by the whole key, not by `rest`.
        if (const AppEntry* app = env.apps().app(key))
            return RootSearch::appItem(*app, {}, env);
        return std::nullopt;
    }
    if (hasPrefix(key, ItemKey::kCommand, rest)) {
        for (const ScriptCommand& command : env.commands().commands()) {
            // Commands compare their full usage key; the sources below compare `rest` with an id,
            // name or keyword, and the first equal entry wins.
            if (command.usageKey() == key)
                return RootSearch::commandItem(command, env);
        }
        return std::nullopt;
    }
    if (hasPrefix(key, ItemKey::kBuiltin, rest)) {
        for (const BuiltinCommands::Builtin& builtin : env.builtins().all()) {
            if (builtin.id == rest)
                return builtin.item();
        }
        return std::nullopt;
    }
    if (hasPrefix(key, ItemKey::kShortcut, rest)) {
        for (const UserShortcut& shortcut : env.shortcuts().shortcuts()) {
            if (shortcut.id == rest)
                return env.shortcuts().item(shortcut, {});
        }
        return std::nullopt;
    }
    if (hasPrefix(key, ItemKey::kAppShortcut, rest)) {
        if (const AppShortcutEntry* entry = env.appShortcuts().entry(key))
            return env.appShortcuts().item(*entry, {});
        return std::nullopt;
    }
    if (hasPrefix(key, ItemKey::kSnippet, rest)) {
        for (const Snippet& snippet : env.snippets().snippets()) {
            if (snippet.name == rest)
                return SnippetResults::item(snippet, env);
        }
        return std::nullopt;
    }
    if (hasPrefix(key, ItemKey::kQuicklink, rest)) {
        for (const Quicklink& link : env.quicklinks().quicklinks()) {
            if (link.keyword == rest)
                return quicklinkItem(key, link, env);
        }
        return std::nullopt;
    }
    if (hasPrefix(key, ItemKey::kEmoji, rest))
        return rest.isEmpty() ? std::nullopt : env.emoji().item(rest);
    if (hasPrefix(key, ItemKey::kFile, rest)) {
        if (!rest.isEmpty() && env.files().exists(rest))
            return env.files().item(rest);
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<ResultItem> ItemCatalog::item(const QString& key, const SearchEnvironment& env)
{
    // A switched-off feature area hides the key before any source is searched.
    if (!Features(env.prefs).allows(key))
        return std::nullopt;
    return resolve(key, env);
}

void ItemCatalog::run(const QString& key, const SearchEnvironment& env)
{
    const std::optional<ResultItem> row = item(key, env);
    if (!row) {
        qCCritical(pelkoLog, "Hotkey item not found: %s", qUtf8Printable(key));
        return;
    }
    // A mode row only opens the palette in that mode and records no use.
    if (const PaletteMode* mode = row->action.mode()) {
        env.ui().showPalette(*mode, QString());
        return;
    }
    // The use is recorded before the action runs, and only when a usage store exists.
    if (env.usage)
        env.usage->record(key, env.clock.now());
    row->action();
}

void ItemHotkeys::registerItem(const QString& key)
{
    // A duplicate key is ignored, so each key is declared and attached at most once.
    if (m_registered.contains(key))
        return;
    m_registered.insert(key);
    const QString name = shortcutName(key);
    // Either callback may be empty; declaring and attaching are independent.
    if (m_declare)
        m_declare(name);
    if (m_attach) {
        const SearchEnvironment* environment = &m_env;
        m_attach(name, [environment, key] { ItemCatalog::run(key, *environment); });
    }
}

void ItemHotkeys::installAll()
{
    // Without a customizations store there is no hotkey list, and nothing is installed.
    if (!m_env.customizations)
        return;
    for (const Customizations::HotkeyItem& entry : m_env.customizations->hotkeyItems())
        registerItem(entry.itemKey);
}

} // namespace pelko
