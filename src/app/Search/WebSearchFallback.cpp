/*
 * Builds the row that ends a root list nothing else answered. reconcile first drops any earlier
 * fallback row; then, only when no other row is left and the trimmed query has text, it adds a
 * web-search row for the stored engine or a set-up row that leads to the Search settings. The web
 * row carries the searches elsewhere as extra actions, and each of those builds its address from a
 * fixed https prefix plus the encoded query. Every call reads the engine, the template, the
 * builtin-search switch and the feature switches from Preferences, so nothing is kept between
 * calls. The actions keep references or pointers to the context's desktop and run later, so that
 * desktop must outlive the rows.
 */
#include "app/Search/WebSearchFallback.h"

#include "app/Model/Features.h"
#include "app/Model/PaletteEnvironment.h"
#include "app/Search/SearchSources.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/search/SearchSettings.h"
#include "core/websearch/WebEncoding.h"
#include "core/websearch/WebHosts.h"

#include <algorithm>

namespace pelko::WebSearchFallback {

namespace {

// Looks up the localized form of an English source string, reading the argument as UTF-8.
QString translated(const char* english)
{
    return Localization::string(QString::fromUtf8(english));
}

// A search elsewhere: hides the palette, then opens the site's address for the query.
ExtraAction webAction(const char* id, const char* title, const char* symbol, QString prefix, const QString& query,
                      SearchDesktop& desktop)
{
    // The prefix already ends with the site's query key, so the encoded term is appended directly
    // after it.
    const QString address = prefix + WebEncoding::searchTerm(query);
    return ExtraAction{.id = QString::fromLatin1(id),
                       .title = translated(title),
                       .subtitle = std::nullopt,
                       .symbol = QString::fromLatin1(symbol),
                       .action = [&desktop, address] {
                           desktop.hidePalette();
                           const QUrl url(address);
                           // Only a valid https address is opened; any other address still leaves
                           // the palette hidden and opens nothing.
                           if (url.isValid() && url.scheme() == QLatin1StringView("https"))
                               desktop.open(url.toString(QUrl::FullyEncoded));
                       }};
}

// The url comes from searchURL for this query, so the row only turns it into an encoded string.
// The title shows the trimmed text.
ResultItem webRow(const QString& trimmed, const QUrl& url, WebSearchEngine engine, const Context& context)
{
    // The closure keeps a pointer to the desktop alone, not to the Context, so only the desktop
    // has to outlive the row.
    SearchDesktop* desktop = &context.desktop;
    ResultItem row{
        .id = QString::fromLatin1(kFallbackId),
        .title = Localization::string(QStringLiteral("Search the web for “%@”")).replace(QStringLiteral("%@"), trimmed),
        .subtitle = WebSearchEngines::label(engine) + QStringLiteral(" · ")
                    + Localization::string(QStringLiteral("Opens in your default browser")),
        .icon = ItemIcon::symbol(QStringLiteral("globe")),
        .accessory = QStringLiteral("⏎"),
        .action = ResultItem::Action::run([desktop, address = url.toString(QUrl::FullyEncoded)] {
            desktop->open(address);
            desktop->hidePalette();
        }),
    };
    row.primaryLabel = Localization::string(QStringLiteral("Search the Web"));
    // The searches elsewhere get the trimmed text, so "  cats " searches for "cats".
    row.extraActions = elsewhere(trimmed, context);
    return row;
}

// Used when searchURL returns no address. Its action selects the Search tab before it opens the
// settings.
ResultItem setUpRow(const Context& context)
{
    Preferences* prefs = &context.prefs;
    SearchDesktop* desktop = &context.desktop;
    return ResultItem{
        .id = QString::fromLatin1(kFallbackId),
        .title = Localization::string(QStringLiteral("Set Up Web Search")),
        .subtitle = Localization::string(QStringLiteral("Your custom search URL needs an HTTPS address containing {query}.")),
        .icon = ItemIcon::symbol(QStringLiteral("gearshape")),
        .action = ResultItem::Action::run([prefs, desktop] {
            // The tab is stored before openSettings is called, so the value is already set when
            // the settings open.
            prefs->setString(QStringLiteral("settingsTab"), QStringLiteral("search"));
            desktop->hidePalette();
            desktop->openSettings();
        }),
    };
}

} // namespace

// A stored value that fromRawValue does not recognise falls back to google, just as a missing
// value does.
WebSearchEngine engine(const Preferences& prefs)
{
    const std::optional<QString> stored = prefs.stringValue(QStringLiteral("webSearchEngine"));
    return stored ? WebSearchEngines::fromRawValue(*stored).value_or(WebSearchEngine::google) : WebSearchEngine::google;
}

// The custom template is passed whatever engine is chosen; a missing template is passed as an
// empty string.
std::optional<QUrl> searchURL(const QString& query, const Preferences& prefs)
{
    return WebSearchEngines::url(engine(prefs), query,
                                 prefs.stringValue(QStringLiteral("webSearchTemplate")).value_or(QString()));
}

std::vector<ExtraAction> elsewhere(const QString& query, const Context& context)
{
    namespace H = WebHosts;
    SearchDesktop& desktop = context.desktop;
    // Joins a host with a path that ends in the site's query key into an https address.
    const auto at = [](QLatin1StringView host, const char* pathAndKey) { return H::https(host, QLatin1StringView(pathAndKey)); };
    // The App Store, the notes and the mail app cannot be searched on Linux: "web.appstore",
    // "web.notes" and "web.mail" stay reserved.
    std::vector<ExtraAction> actions{
        webAction("web.youtube", Localization::translatable("Search YouTube"), "play.rectangle",
                  at(H::kYouTube, "/results?search_query="), query, desktop),
        webAction("web.wikipedia", Localization::translatable("Search Wikipedia"), "book",
                  at(H::kWikipedia, "/w/index.php?search="), query, desktop),
        webAction("web.maps", Localization::translatable("Search Apple Maps"), "map", at(H::kAppleMaps, "/?q="), query,
                  desktop),
        webAction("web.github", Localization::translatable("Search GitHub"), "chevron.left.forwardslash.chevron.right",
                  at(H::kGitHub, "/search?q="), query, desktop),
    };
    // The file search is left out only while the files feature is switched off. Its action
    // switches the palette to root mode with "find " plus the query, so "cats" becomes "find
    // cats".
    if (!Features(context.prefs).isDisabled(Feature::files)) {
        SearchDesktop* target = &desktop;
        actions.push_back(ExtraAction{.id = QStringLiteral("web.files"),
                                      .title = Localization::string(QStringLiteral("Search Files")),
                                      .subtitle = std::nullopt,
                                      .symbol = QStringLiteral("doc.text.magnifyingglass"),
                                      .action = [target, query] {
                                          target->enter(PaletteMode::root, QStringLiteral("find ") + query);
                                      }});
    }
    return actions;
}

std::vector<ResultItem> reconcile(std::vector<ResultItem> rows, const QString& query, const Context& context)
{
    // Fallback rows from an earlier pass are removed first, so running reconcile again on its own
    // output never stacks two fallback rows.
    std::erase_if(rows, [](const ResultItem& row) { return row.id == QLatin1StringView(kFallbackId); });
    const QString trimmed = query.trimmed();
    // Any other row, or nothing typed, ends it here; the card checks come after this cheap test,
    // which gives the same answer whatever they say.
    if (!rows.empty() || trimmed.isEmpty())
        return rows;
    // While builtin searches are on, a query that a connection card or a status card would answer
    // gets no fallback, and the empty list is returned as it is.
    if (SearchSettings(context.prefs).searchBuiltins()
        && (context.cards.connectionRequest(query) || context.cards.systemStatusTopic(query)))
        return rows;

    // The engine is read here only for the row's subtitle; searchURL reads it again to build the
    // address.
    const WebSearchEngine chosen = engine(context.prefs);
    if (const std::optional<QUrl> url = searchURL(query, context.prefs))
        rows.push_back(webRow(trimmed, *url, chosen, context));
    else
        rows.push_back(setUpRow(context));
    return rows;
}

} // namespace pelko::WebSearchFallback
