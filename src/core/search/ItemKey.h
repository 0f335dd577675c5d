#pragma once

#include <QString>

namespace pelko::ItemKey {

// A row's identity across usage counts, learned choices, aliases, item hotkeys, hidden items and
// recents: a type prefix ending in a colon, then the item's identifier within that type. Keys
// are stored verbatim.

// Prefixes that the item catalog resolves back into rows.
inline constexpr char16_t kApp[] = u"app:";
inline constexpr char16_t kCommand[] = u"cmd:";
inline constexpr char16_t kBuiltin[] = u"builtin:";
inline constexpr char16_t kShortcut[] = u"shortcut:";
inline constexpr char16_t kAppShortcut[] = u"appshortcut:";
inline constexpr char16_t kSnippet[] = u"snippet:";
inline constexpr char16_t kQuicklink[] = u"quicklink:";
inline constexpr char16_t kEmoji[] = u"emoji:";
inline constexpr char16_t kFile[] = u"file:";
inline constexpr char16_t kCompanion[] = u"companion:";
// Counted and learned, never resolved back into rows.
inline constexpr char16_t kBookmark[] = u"bookmark:";
inline constexpr char16_t kNote[] = u"note:";
inline constexpr char16_t kPane[] = u"pane:";

inline QString make(const char16_t* prefix, const QString& identifier)
{
    return QString::fromUtf16(prefix) + identifier;
}

// An app is known by its desktop-file id; one without falls back to its .desktop path.
inline QString app(const QString& desktopId, const QString& path)
{
    return make(kApp, desktopId.isEmpty() ? path : desktopId);
}

// The app's id (or path), one colon, the action's identifier, nothing in between.
inline QString appShortcut(const QString& desktopId, const QString& path, const QString& actionId)
{
    return make(kAppShortcut, (desktopId.isEmpty() ? path : desktopId) + QLatin1Char(':') + actionId);
}

inline QString builtin(const QString& id) { return make(kBuiltin, id); }

// Whether `key` is of a type the item catalog can turn back into a row.
bool isResolvable(const QString& key);

} // namespace pelko::ItemKey
