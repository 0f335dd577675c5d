/*
 * Builds an app row's actions from the App Shortcuts index, gated by the searchAppShortcuts
 * setting, so turning that setting off empties the list and makes hasActions false together.
 */
#include "app/Apps/AppActions.h"

#include "app/Apps/AppShortcutsIndex.h"
#include "core/search/SearchSettings.h"

namespace pelko {

std::vector<ResultItem> AppActions::rows(const AppEntry& app, AppShortcutsIndex& shortcuts, Preferences& prefs)
{
    std::vector<ResultItem> rows;
    if (!SearchSettings(prefs).searchAppShortcuts())
        return rows;
    for (const AppShortcutEntry* entry : shortcuts.entriesOf(app.path))
        rows.push_back(shortcuts.item(*entry, {}));
    return rows;
}

bool AppActions::hasActions(const AppEntry& app, const AppShortcutsIndex& shortcuts, Preferences& prefs)
{
    return SearchSettings(prefs).searchAppShortcuts() && shortcuts.hasEntries(app.path);
}

} // namespace pelko
