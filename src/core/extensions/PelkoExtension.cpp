/*
 * Holds the fixed facts of every built-in extension in compile-time tables and routes a typed root
 * query to one of them. The facts table has one row per enum value in enum order, which a
 * static_assert enforces, so every getter indexes it by the enum's value instead of searching. A
 * second table maps short words to the section they open, grouped in catalogue order, so a single
 * walk gives the routing order. Derived lists (allCases, keywordSections) are built once, on first
 * call, into function-local statics. route() lower-cases the query's first word, tries the
 * keywords and then the short words, and builds a Route only on a match.
 */
#include "core/extensions/PelkoExtension.h"

#include "core/websearch/SiteSearch.h"

#include <algorithm>
#include <utility>

namespace pelko {

namespace {

// The QStringView fields view the literals of the table itself, which live for the whole program,
// and each getter below copies the viewed text into a fresh QString.
struct ExtensionFacts {
    PelkoExtension extension;
    QStringView raw;
    QStringView title;
    QStringView symbol;
    QStringView keyword;
    QStringView detail;
};

// One row per extension, in catalogue order (checked below, so that a lookup by the enum's value
// can index the table).
constexpr ExtensionFacts kExtensionFacts[] = {
    {PelkoExtension::homebrew, u"homebrew", u"Homebrew", u"shippingbox", u"brew",
     // Homebrew on Linux has formulae only, no casks.
     u"Search, install, upgrade and uninstall formulae."},
    {PelkoExtension::slack, u"slack", u"Slack", u"bubble.left.and.bubble.right", u"slack",
     u"Open the Slack desktop app\u2019s search, unreads, conversation switcher and settings."},
    {PelkoExtension::linear, u"linear", u"Linear", u"checklist", u"linear",
     u"Open Linear\u2019s desktop command menu to find issues and manage your work."},
    {PelkoExtension::spotify, u"spotify", u"Spotify", u"music.note", u"spotify",
     u"Control the Spotify desktop app, see what is playing and open searches."},
    {PelkoExtension::notion, u"notion", u"Notion", u"doc.text", u"notion", u"Search and create pages in the Notion desktop app."},
    {PelkoExtension::coffee, u"coffee", u"Coffee", u"cup.and.saucer", u"coffee",
     u"Keep your computer awake until you stop it or a timer expires."},
    {PelkoExtension::jira, u"jira", u"Jira", u"checklist", u"jira",
     u"Open Jira and Confluence searches, issues and pages in your browser\u2019s signed-in session."},
    {PelkoExtension::maps, u"maps", u"Google Maps Search", u"map", u"gmaps", u"Find places and directions in Google Maps."},
    {PelkoExtension::cursor, u"cursor", u"Cursor", u"chevron.left.forwardslash.chevron.right", u"cursor",
     u"Open recent projects and manage installed editor extensions."},
    {PelkoExtension::gif, u"gif", u"GIF Search", u"photo.on.rectangle.angled", u"gif", u"Find reaction GIFs on GIPHY."},
    {PelkoExtension::unsplash, u"unsplash", u"Unsplash", u"camera", u"unsplash", u"Find photos on Unsplash in your browser."},
    {PelkoExtension::qr, u"qr", u"QR Code Generator", u"qrcode", u"qr", u"Generate, preview, copy and save QR codes locally."},
    {PelkoExtension::fonts, u"fonts", u"Google Fonts", u"textformat", u"fonts",
     u"Search and explore Google Fonts in your browser."},
    {PelkoExtension::npm, u"npm", u"npm Packages", u"shippingbox", u"npm",
     u"Search npm packages and read their documentation in your browser."},
    {PelkoExtension::zen, u"zen", u"Zen Browser", u"globe", u"zen",
     u"Open and search the local Zen browser, with tab and private-window commands."},
    {PelkoExtension::zed, u"zed", u"Zed Editor", u"chevron.left.forwardslash.chevron.right", u"zed",
     u"Open Zed projects, find files and access editor commands and extensions."},
    {PelkoExtension::vscode, u"vscode", u"Visual Studio Code", u"chevron.left.forwardslash.chevron.right", u"code",
     u"Open recent projects, run editor commands and manage extensions in VS Code."},
    {PelkoExtension::github, u"github", u"GitHub", u"arrow.triangle.branch", u"github",
     u"Search repositories, issues, pull requests and code; open your PRs, issues and notifications."},
    {PelkoExtension::devdocs, u"devdocs", u"Developer Docs", u"book", u"docs",
     u"Look things up on MDN, DevDocs, Stack Overflow, Apple Developer and Can I Use."},
    {PelkoExtension::packages, u"packages", u"Package Search", u"shippingbox", u"pkg",
     u"Search packages on PyPI, crates.io, RubyGems, Packagist, Maven Central, the Swift Package Index, Go Packages and Docker Hub."},
    {PelkoExtension::workspace, u"workspace", u"Google Workspace", u"doc.on.doc", u"drive",
     u"Search Drive and Gmail; start a new Doc, Sheet, Slides or Meet in one keystroke."},
    {PelkoExtension::trello, u"trello", u"Trello", u"rectangle.split.3x1", u"trello",
     u"Search boards and cards in Trello in your browser."},
    {PelkoExtension::asana, u"asana", u"Asana", u"checkmark.circle", u"asana",
     u"Search tasks and projects in Asana in your browser."},
    {PelkoExtension::figma, u"figma", u"Figma", u"pencil.and.outline", u"figma",
     u"Recent files, drafts and community search; opens the Figma app when installed."},
    {PelkoExtension::inspiration, u"inspiration", u"Design Inspiration", u"sparkles.rectangle.stack", u"inspo",
     u"Search Dribbble, Behance and Pinterest for design references."},
    {PelkoExtension::icons, u"icons", u"Icon Search", u"square.grid.3x3.square", u"icons",
     u"Search Flaticon, Icons8, the Noun Project and Lucide."},
    {PelkoExtension::webSearch, u"webSearch", u"Web Search", u"magnifyingglass", u"web",
     u"YouTube, Wikipedia, Amazon, IMDb, Reddit and Google Images with short keywords like yt and wiki."},
    {PelkoExtension::testData, u"testData", u"Test Data", u"person.text.rectangle", u"fake",
     u"Lorem ipsum, invented people, UUIDs, timestamps and public test card numbers, generated locally."},
    {PelkoExtension::browsers, u"browsers", u"Browsers", u"safari", u"browsers",
     u"Open a page in a chosen browser, or in every installed browser at once."},
};

// Row i must hold the extension whose value is i; a row inserted out of order breaks the build
// here instead of making factsOf return another extension's facts.
constexpr bool factsInCatalogueOrder()
{
    for (std::size_t i = 0; i < std::size(kExtensionFacts); ++i) {
        if (static_cast<std::size_t>(kExtensionFacts[i].extension) != i)
            return false;
    }
    // The loop alone would pass a table that stops early, for example with 28 rows, so the row
    // count is compared with the enum's count as well.
    return std::size(kExtensionFacts) == kPelkoExtensionCount;
}
static_assert(factsInCatalogueOrder(), "one row per extension, in the enum's order");

// One short word and the name of the section it opens within its extension.
struct KeywordSectionEntry {
    PelkoExtension extension;
    QStringView word;
    QStringView section;
};

// Grouped by extension in catalogue order, and in each group in the order the words are shown, so
// that one walk over it is the lookup order of routing.
constexpr KeywordSectionEntry kKeywordSectionEntries[] = {
    {PelkoExtension::github, u"gh", u"Search repositories"},
    {PelkoExtension::devdocs, u"mdn", u"MDN"},
    {PelkoExtension::devdocs, u"so", u"Stack Overflow"},
    {PelkoExtension::devdocs, u"caniuse", u"Can I Use"},
    {PelkoExtension::workspace, u"gmail", u"Search Gmail"},
    {PelkoExtension::inspiration, u"dribbble", u"Dribbble"},
    {PelkoExtension::inspiration, u"behance", u"Behance"},
    {PelkoExtension::inspiration, u"pinterest", u"Pinterest"},
    {PelkoExtension::webSearch, u"yt", u"YouTube"},
    {PelkoExtension::webSearch, u"youtube", u"YouTube"},
    {PelkoExtension::webSearch, u"wiki", u"Wikipedia"},
    {PelkoExtension::webSearch, u"amazon", u"Amazon"},
    {PelkoExtension::webSearch, u"imdb", u"IMDb"},
    {PelkoExtension::webSearch, u"reddit", u"Reddit"},
    {PelkoExtension::webSearch, u"images", u"Google Images"},
    {PelkoExtension::testData, u"lorem", u"Lorem ipsum"},
};

constexpr bool keywordSectionsInCatalogueOrder()
{
    // Only the grouping is checked: extensions must not decrease from row to row, while the order
    // inside a group and duplicate words are not checked.
    for (std::size_t i = 1; i < std::size(kKeywordSectionEntries); ++i) {
        if (kKeywordSectionEntries[i - 1].extension > kKeywordSectionEntries[i].extension)
            return false;
    }
    return true;
}
static_assert(keywordSectionsInCatalogueOrder(), "routing walks the short words in catalogue order");

// No word longer than this can be a keyword or a short word. Lower-casing never makes a text
// shorter in UTF-16 units, so a typed word longer than this is rejected before it is lowered.
constexpr qsizetype longestRouteWord()
{
    // With these tables the longest entry is the short word "pinterest", 9 UTF-16 units, which
    // also sizes route()'s stack buffer.
    qsizetype longest = 0;
    for (const ExtensionFacts& facts : kExtensionFacts)
        longest = std::max(longest, facts.keyword.size());
    for (const KeywordSectionEntry& entry : kKeywordSectionEntries)
        longest = std::max(longest, entry.word.size());
    return longest;
}
constexpr qsizetype kLongestRouteWord = longestRouteWord();

// Valid only for enumerator values, since the static_assert above proves that each of them has its
// own row at its own index; any other value would read past the table.
const ExtensionFacts& factsOf(PelkoExtension extension)
{
    return kExtensionFacts[static_cast<std::size_t>(extension)];
}

} // namespace

// Walking the catalogue rather than the bits keeps the result in catalogue order whatever the
// order of insertion, and an empty set gives an empty vector.
std::vector<PelkoExtension> ExtensionSet::members() const
{
    std::vector<PelkoExtension> members;
    for (PelkoExtension extension : PelkoExtensions::allCases()) {
        if (contains(extension))
            members.push_back(extension);
    }
    return members;
}

namespace PelkoExtensions {

// The array is filled once, on the first call, from the facts table, so it follows catalogue
// order; C++ makes that initialization of a function-local static thread-safe.
const std::array<PelkoExtension, kPelkoExtensionCount>& allCases()
{
    static const std::array<PelkoExtension, kPelkoExtensionCount> cases = [] {
        std::array<PelkoExtension, kPelkoExtensionCount> all{};
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = kExtensionFacts[i].extension;
        return all;
    }();
    return cases;
}

QString rawValue(PelkoExtension extension)
{
    return factsOf(extension).raw.toString();
}

// A linear, case-sensitive comparison: "homebrew" finds homebrew, but "Homebrew" finds nothing.
std::optional<PelkoExtension> fromRawValue(QStringView raw)
{
    for (const ExtensionFacts& facts : kExtensionFacts) {
        if (facts.raw == raw)
            return facts.extension;
    }
    return std::nullopt;
}

QString title(PelkoExtension extension)
{
    return factsOf(extension).title.toString();
}

QString detail(PelkoExtension extension)
{
    return factsOf(extension).detail.toString();
}

QString symbol(PelkoExtension extension)
{
    return factsOf(extension).symbol.toString();
}

QString keyword(PelkoExtension extension)
{
    return factsOf(extension).keyword.toString();
}

// The first call distributes every short-word entry to its extension's slot, keeping table order
// inside each slot; an extension with no entries, such as homebrew, keeps an empty vector for
// good.
const std::vector<std::pair<QString, QString>>& keywordSections(PelkoExtension extension)
{
    using Words = std::vector<std::pair<QString, QString>>;
    static const std::array<Words, kPelkoExtensionCount> byExtension = [] {
        std::array<Words, kPelkoExtensionCount> all;
        for (const KeywordSectionEntry& entry : kKeywordSectionEntries)
            all[static_cast<std::size_t>(entry.extension)].emplace_back(entry.word.toString(), entry.section.toString());
        return all;
    }();
    return byExtension[static_cast<std::size_t>(extension)];
}

QStringList sections(PelkoExtension extension)
{
    // Every enumerator has a case and there is no default, so a compiler warning about unhandled
    // enum values can flag a new extension that is left without sections.
    switch (extension) {
    case PelkoExtension::homebrew:
        // Homebrew on Linux has no casks, so their two views are left out.
        return {QStringLiteral("Installed formulae"), QStringLiteral("Search formulae"), QStringLiteral("Outdated")};
    case PelkoExtension::slack:
        return {QStringLiteral("Search in Slack"), QStringLiteral("Open Slack"), QStringLiteral("Unread messages"),
                QStringLiteral("Switch conversation"), QStringLiteral("Set status"), QStringLiteral("Preferences")};
    case PelkoExtension::linear:
        return {QStringLiteral("Search issues"), QStringLiteral("Open Linear"), QStringLiteral("My issues"),
                QStringLiteral("Inbox"), QStringLiteral("Create issue"), QStringLiteral("Commands")};
    case PelkoExtension::spotify:
        return {QStringLiteral("Now playing"), QStringLiteral("Playback controls"), QStringLiteral("Search in Spotify")};
    case PelkoExtension::notion:
        return {QStringLiteral("Search in Notion"), QStringLiteral("Open Notion"), QStringLiteral("New page"),
                QStringLiteral("New window")};
    case PelkoExtension::coffee:
        return {QStringLiteral("Keep awake")};
    case PelkoExtension::jira:
        return {QStringLiteral("Search"), QStringLiteral("Open Jira"), QStringLiteral("My issues"),
                QStringLiteral("Active sprint"), QStringLiteral("Search JQL"), QStringLiteral("Search Confluence"),
                QStringLiteral("Open Confluence"), QStringLiteral("Configure site")};
    case PelkoExtension::maps:
        return {QStringLiteral("Search"), QStringLiteral("Directions")};
    case PelkoExtension::cursor:
    case PelkoExtension::vscode:
        return {QStringLiteral("Recent projects"), QStringLiteral("Installed extensions"),
                QStringLiteral("Install extension"), QStringLiteral("Commands")};
    case PelkoExtension::gif:
        return {QStringLiteral("Search GIFs"), QStringLiteral("Trending GIFs")};
    case PelkoExtension::unsplash:
        return {QStringLiteral("Search Photos"), QStringLiteral("Explore Photos")};
    case PelkoExtension::qr:
        return {QStringLiteral("Generate QR Code")};
    case PelkoExtension::fonts:
        return {QStringLiteral("Search Fonts"), QStringLiteral("Explore Fonts")};
    case PelkoExtension::npm:
        return {QStringLiteral("Search Packages"), QStringLiteral("Open npm")};
    case PelkoExtension::zen:
        return {QStringLiteral("Search in Zen"), QStringLiteral("Open Zen"), QStringLiteral("New Tab"),
                QStringLiteral("New Private Window")};
    case PelkoExtension::zed:
        return {QStringLiteral("Recent Projects"), QStringLiteral("Open Zed"), QStringLiteral("Find Files"),
                QStringLiteral("Command Palette"), QStringLiteral("Extensions"), QStringLiteral("Open Project"),
                QStringLiteral("New Window")};
    case PelkoExtension::testData:
        return {QStringLiteral("Lorem ipsum"), QStringLiteral("Person"), QStringLiteral("Identifiers"),
                QStringLiteral("Test cards")};
    case PelkoExtension::browsers:
        return {QStringLiteral("Open URL in a browser"), QStringLiteral("Installed browsers")};
    case PelkoExtension::github:
    case PelkoExtension::devdocs:
    case PelkoExtension::packages:
    case PelkoExtension::workspace:
    case PelkoExtension::trello:
    case PelkoExtension::asana:
    case PelkoExtension::figma:
    case PelkoExtension::inspiration:
    case PelkoExtension::icons:
    case PelkoExtension::webSearch:
        // These extensions take their section list from the site-search code instead of listing it
        // here.
        return SiteSearches::sections(extension);
    }
    // Reached only for a value that matches no enumerator.
    return {};
}

// Only the six extensions named below pick their search section for a non-empty query; for
// example, linear with "bug" opens "Search issues", while maps with "cafe" falls through to its
// first section, "Search".
QString initialSection(PelkoExtension extension, const QString& query)
{
    if (!query.isEmpty()) {
        switch (extension) {
        case PelkoExtension::homebrew:
            return QStringLiteral("Search formulae");
        case PelkoExtension::slack:
            return QStringLiteral("Search in Slack");
        case PelkoExtension::linear:
            return QStringLiteral("Search issues");
        case PelkoExtension::spotify:
            return QStringLiteral("Search in Spotify");
        case PelkoExtension::notion:
            return QStringLiteral("Search in Notion");
        case PelkoExtension::jira:
            return QStringLiteral("Search");
        default:
            break;
        }
    }
    const QStringList all = sections(extension);
    // The "Search" fallback applies only when sections() gives an empty list.
    return all.isEmpty() ? QStringLiteral("Search") : all.first();
}

std::optional<Route> route(const QString& query, ExtensionSet installed, QrText qrText)
{
    // Works on the raw characters so that nothing is copied before a word is known to match.
    const QChar* chars = query.constData();
    const qsizetype size = query.size();

    qsizetype start = 0;
    // Leading whitespace is skipped, so "  yt cats" routes like "yt cats".
    while (start < size && chars[start].isSpace())
        ++start;
    qsizetype end = start;
    // Trace: with a limit of 9, "pinterest cats" stops at the space with a 9-unit word, while
    // "pinterests cats" reaches a tenth character with the length already at 9 and returns at
    // once.
    while (end < size && !chars[end].isSpace()) {
        // A word longer than every keyword matches none: the rest of a long query is never read.
        if (end - start == kLongestRouteWord)
            return std::nullopt;
        ++end;
    }
    // Both pieces must be there: a word, and after the one whitespace character that ends it at
    // least one more character.
    if (end == start || end + 1 >= size)
        return std::nullopt;

    // The length check above guarantees that the typed word fits this buffer.
    char16_t asciiLowered[kLongestRouteWord];
    QString otherLowered;
    QStringView word;
    const QStringView typed(chars + start, end - start);
    // The ASCII path maps only A–Z to a–z, on the stack, with no allocation.
    if (std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        for (qsizetype i = 0; i < typed.size(); ++i) {
            const char16_t c = typed[i].unicode();
            asciiLowered[i] = (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
        }
        word = QStringView(asciiLowered, typed.size());
    } else {
        // A few letters outside ASCII lower-case to ASCII (the Kelvin sign to "k"), so these words
        // get the full mapping too.
        otherLowered = typed.toString().toLower();
        word = otherLowered;
    }

    std::optional<PelkoExtension> taken;
    QStringView section;
    // Keywords are tried before short words, and each loop stops at its first hit in catalogue
    // order, so a word found in both tables goes to the keyword's extension.
    for (const ExtensionFacts& facts : kExtensionFacts) {
        if (facts.keyword == word) {
            taken = facts.extension;
            break;
        }
    }
    if (!taken) {
        for (const KeywordSectionEntry& entry : kKeywordSectionEntries) {
            if (entry.word == word) {
                taken = entry.extension;
                section = entry.section;
                break;
            }
        }
    }
    // The lookup has stopped at its first match, so an extension that is not installed ends the
    // routing here instead of handing the word to another one.
    if (!taken || !installed.contains(*taken))
        return std::nullopt;

    // The text begins after the one whitespace character that ended the word and is then trimmed,
    // so "yt  cats " gives "cats".
    Route result{*taken, QStringView(query).sliced(end + 1).trimmed().toString(), std::nullopt};
    // qrText receives the whole query rather than the sliced text; when it finds nothing, the
    // typed text stays.
    if (*taken == PelkoExtension::qr && qrText) {
        if (std::optional<QString> found = qrText(query))
            result.text = std::move(*found);
    }
    // A match by keyword leaves section as a default, null view, so only a short word sets the
    // section; the literals in the short-word table are never null.
    if (!section.isNull())
        result.section = section.toString();
    return result;
}

} // namespace PelkoExtensions

} // namespace pelko
