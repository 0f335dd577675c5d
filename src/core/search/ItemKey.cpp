/*
 * Matches a key's start against the prefixes of resolvable types; bookmark, note and pane keys,
 * and keys with no known prefix, return false.
 */
#include "core/search/ItemKey.h"

namespace pelko::ItemKey {

bool isResolvable(const QString& key)
{
    static const char16_t* const resolvable[] = {kApp, kCommand, kBuiltin, kShortcut, kAppShortcut,
                                                 kSnippet, kQuicklink, kEmoji, kFile, kCompanion};
    for (const char16_t* prefix : resolvable) {
        if (key.startsWith(QString::fromUtf16(prefix)))
            return true;
    }
    return false;
}

} // namespace pelko::ItemKey
