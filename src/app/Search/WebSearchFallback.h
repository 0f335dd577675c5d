#pragma once

#include "app/Model/ResultItem.h"
#include "core/websearch/WebSearchEngine.h"

#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace pelko {

class PaletteSources;
class Preferences;
class SearchDesktop;

// The row that ends a root list nothing else answered: a search of the web with the engine of
// the settings, with a panel of searches elsewhere; or, while the custom engine's template is
// unusable, a set-up row that opens the Search settings. Both have the id kFallbackId. Every
// call reads the settings and feature switches afresh.
namespace WebSearchFallback {

inline constexpr const char* kFallbackId = "fallback.web-search";

struct Context {
    Preferences& prefs;
    // Opens the address, hides the palette, switches modes and opens the settings.
    SearchDesktop& desktop;
    // Whether a query asks for a live connection card or names a status card.
    PaletteSources& cards;
};

// The rows without any earlier fallback row, plus the current one when no other row is left and
// the trimmed query is not empty. While "searchBuiltins" is on, a query that asks for a card
// gets no row.
std::vector<ResultItem> reconcile(std::vector<ResultItem> rows, const QString& query, const Context& context);

// The stored engine ("webSearchEngine"): google when none or an unknown one is stored.
WebSearchEngine engine(const Preferences& prefs);
// The stored engine's address for a query, with the stored custom template ("webSearchTemplate").
std::optional<QUrl> searchURL(const QString& query, const Preferences& prefs);
// The searches elsewhere for a trimmed query: the video site, the encyclopedia, the maps, the
// code-hosting site and, while the files area is on, the file search.
std::vector<ExtraAction> elsewhere(const QString& query, const Context& context);

} // namespace WebSearchFallback

} // namespace pelko
