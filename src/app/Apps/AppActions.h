#pragma once

#include "app/Model/ResultItem.h"
#include "app/Search/SearchRecords.h"

#include <vector>

namespace pelko {

class AppShortcutsIndex;
class Preferences;

// The actions an app offers of its own, which the palette runs without switching to the app:
// on Linux the actions of its desktop entry. They fill the actions list of an app row, and the
// row says "App actions" when there are any. Governed by the search setting
// "searchAppShortcuts" (default on): when it is off, no app has actions. Root search finds the
// same actions itself through the App Shortcuts index.
namespace AppActions {

// The app's App Shortcut rows, in index order, without highlights.
std::vector<ResultItem> rows(const AppEntry& app, AppShortcutsIndex& shortcuts, Preferences& prefs);
bool hasActions(const AppEntry& app, const AppShortcutsIndex& shortcuts, Preferences& prefs);

} // namespace AppActions

} // namespace pelko
