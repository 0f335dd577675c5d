// The fixed facts of the built-in extensions: identities, words, sections and the set type.
#include "core/extensions/PelkoExtension.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <map>
#include <set>

namespace pelko {
namespace {

// Lists the ten extensions treated here as site searches. The sections check skips them because
// their short words may name sections they do not list yet.
bool catalogueIsSiteSearch(PelkoExtension extension)
{
    using enum PelkoExtension;
    static const ExtensionSet siteSearches{github, devdocs, packages,    workspace, trello,
                                           asana,  figma,   inspiration, icons,     webSearch};
    return siteSearches.contains(extension);
}

// Each extension's enum value must equal its index in allCases. Raw values must be unique and must
// round-trip through fromRawValue.
TEST(ExtensionCatalogue, RawValuesIdentifyEveryExtensionInCatalogueOrder)
{
    const auto& cases = PelkoExtensions::allCases();
    std::set<QString> raws;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(cases[i]), i);
        const QString raw = PelkoExtensions::rawValue(cases[i]);
        EXPECT_TRUE(raws.insert(raw).second) << raw.toStdString();
        EXPECT_EQ(PelkoExtensions::fromRawValue(raw), cases[i]) << raw.toStdString();
    }
    EXPECT_EQ(cases.front(), PelkoExtension::homebrew);
    EXPECT_EQ(cases.back(), PelkoExtension::browsers);
    EXPECT_EQ(PelkoExtensions::rawValue(PelkoExtension::webSearch), "webSearch");
    EXPECT_EQ(PelkoExtensions::rawValue(PelkoExtension::testData), "testData");

    // Lookup is exact: no case folding or trimming. "brew" fails even though it is homebrew's
    // keyword, because only raw values are accepted.
    for (const char* unknown : {"", "tinypng", "Homebrew", "homebrew ", " slack", "websearch", "brew"})
        EXPECT_EQ(PelkoExtensions::fromRawValue(QString::fromUtf8(unknown)), std::nullopt) << unknown;
}

// Routing relies on this: one word, one extension, and typed words are lower-cased before they
// are compared.
TEST(ExtensionCatalogue, KeywordsAndShortWordsAreLowerCaseAndDistinct)
{
    // One set across all extensions, so a keyword or short word shared by two extensions fails as
    // well as a repeat within one.
    std::set<QString> words;
    for (PelkoExtension extension : PelkoExtensions::allCases()) {
        std::vector<QString> own{PelkoExtensions::keyword(extension)};
        for (const auto& [word, section] : PelkoExtensions::keywordSections(extension))
            own.push_back(word);
        for (const QString& word : own) {
            EXPECT_FALSE(word.isEmpty());
            EXPECT_EQ(word, word.toLower()) << word.toStdString();
            EXPECT_TRUE(words.insert(word).second) << word.toStdString() << " is taken twice";
        }
    }
}

TEST(ExtensionCatalogue, TenExtensionsHaveAKeywordOfTheirOwn)
{
    using enum PelkoExtension;
    // Exactly these ten extensions have a keyword of their own; every other extension's keyword is
    // its raw value.
    const std::map<PelkoExtension, QString> special{
        {homebrew, "brew"}, {maps, "gmaps"},  {vscode, "code"},  {devdocs, "docs"}, {packages, "pkg"},
        {workspace, "drive"}, {inspiration, "inspo"}, {webSearch, "web"}, {testData, "fake"}, {browsers, "browsers"},
    };
    for (PelkoExtension extension : PelkoExtensions::allCases()) {
        const auto own = special.find(extension);
        EXPECT_EQ(PelkoExtensions::keyword(extension), own != special.end() ? own->second : PelkoExtensions::rawValue(extension))
            << PelkoExtensions::rawValue(extension).toStdString();
    }
}

TEST(ExtensionCatalogue, ShortWordsNameSectionsOfTheirExtension)
{
    using enum PelkoExtension;
    using Words = std::vector<std::pair<QString, QString>>;
    // The list is compared in order, and two words may lead to one section, as yt and youtube both
    // do to YouTube.
    const Words webSearchWords{{"yt", "YouTube"},   {"youtube", "YouTube"}, {"wiki", "Wikipedia"},     {"amazon", "Amazon"},
                               {"imdb", "IMDb"},    {"reddit", "Reddit"},   {"images", "Google Images"}};
    EXPECT_EQ(PelkoExtensions::keywordSections(webSearch), webSearchWords);
    const Words devdocsWords{{"mdn", "MDN"}, {"so", "Stack Overflow"}, {"caniuse", "Can I Use"}};
    EXPECT_EQ(PelkoExtensions::keywordSections(devdocs), devdocsWords);
    // An extension with no short words returns an empty list, not a missing value.
    EXPECT_EQ(PelkoExtensions::keywordSections(homebrew), Words{});

    for (PelkoExtension extension : PelkoExtensions::allCases()) {
        // The site searches still show one placeholder view; their sections come with their
        // table of searches.
        if (catalogueIsSiteSearch(extension))
            continue;
        // Every short word outside the site searches must name one of its own extension's
        // sections, e.g. a word mapped to "Outdated" needs "Outdated" in that extension's
        // sections.
        const QStringList own = PelkoExtensions::sections(extension);
        for (const auto& [word, section] : PelkoExtensions::keywordSections(extension))
            EXPECT_TRUE(own.contains(section)) << word.toStdString() << " → " << section.toStdString();
    }
}

// The texts shown on Linux name nothing of the other platform.
TEST(ExtensionCatalogue, DetailsUseTheLinuxWording)
{
    using enum PelkoExtension;
    EXPECT_EQ(PelkoExtensions::detail(homebrew), "Search, install, upgrade and uninstall formulae.");
    EXPECT_EQ(PelkoExtensions::detail(coffee), "Keep your computer awake until you stop it or a timer expires.");
    EXPECT_EQ(PelkoExtensions::detail(icons), "Search Flaticon, Icons8, the Noun Project and Lucide.");
    EXPECT_EQ(PelkoExtensions::detail(packages),
              "Search packages on PyPI, crates.io, RubyGems, Packagist, Maven Central, the Swift Package Index, Go Packages and Docker Hub.");
    EXPECT_EQ(PelkoExtensions::detail(slack),
              "Open the Slack desktop app\u2019s search, unreads, conversation switcher and settings.");
    // Each detail must avoid the listed words and end with a full stop, and each extension needs a
    // non-empty title and symbol.
    for (PelkoExtension extension : PelkoExtensions::allCases()) {
        const QString text = PelkoExtensions::detail(extension);
        for (const char* word : {"Mac", "macOS", "SF Symbols", "cask", "Finder"})
            EXPECT_FALSE(text.contains(QLatin1StringView(word))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(u'.')) << text.toStdString();
        EXPECT_FALSE(PelkoExtensions::title(extension).isEmpty());
        EXPECT_FALSE(PelkoExtensions::symbol(extension).isEmpty());
    }
}

TEST(ExtensionCatalogue, SetsHoldAnySelectionOfExtensions)
{
    using enum PelkoExtension;
    // A default-constructed set is empty; inserting homebrew twice keeps one copy.
    ExtensionSet set;
    EXPECT_TRUE(set.isEmpty());
    set.insert(browsers);
    set.insert(homebrew);
    set.insert(webSearch);
    set.insert(homebrew);
    // members comes back in catalogue order, not insertion order: browsers was inserted first but
    // is listed last.
    EXPECT_EQ(set.members(), (std::vector<PelkoExtension>{homebrew, webSearch, browsers}));
    EXPECT_TRUE(set.contains(browsers));
    EXPECT_FALSE(set.contains(slack));
    set.remove(webSearch);
    // Removing slack, which is not in the set, changes nothing.
    set.remove(slack);
    EXPECT_EQ(set, (ExtensionSet{browsers, homebrew}));

    // The complement holds every other extension, so its size is the catalogue size minus the two
    // members, and complementing twice gives the set back.
    const ExtensionSet others = set.complement();
    EXPECT_EQ(others.members().size(), PelkoExtensions::allCases().size() - 2);
    EXPECT_FALSE(others.contains(homebrew));
    EXPECT_FALSE(others.contains(browsers));
    EXPECT_TRUE(others.contains(testData));
    EXPECT_EQ(others.complement(), set);
    EXPECT_TRUE(ExtensionSet::all().complement().isEmpty());
    EXPECT_EQ(ExtensionSet().complement(), ExtensionSet::all());
    const std::vector<PelkoExtension> everything = ExtensionSet::all().members();
    const auto& cases = PelkoExtensions::allCases();
    // all() holds every extension in catalogue order, matching allCases one for one.
    EXPECT_TRUE(std::equal(everything.begin(), everything.end(), cases.begin(), cases.end()));
}

TEST(ExtensionCatalogue, NewSessionsStartInTheirSearchSectionOnlyWithAQuery)
{
    using enum PelkoExtension;
    EXPECT_EQ(PelkoExtensions::sections(homebrew), (QStringList{"Installed formulae", "Search formulae", "Outdated"}));
    EXPECT_EQ(PelkoExtensions::sections(trello), (QStringList{"Search", "Open Trello"}));

    struct SectionCase {
        PelkoExtension extension;
        QString query;
        QString section;
    };
    // Some extensions switch sections on a non-empty query (homebrew, spotify). Others keep one
    // section either way (jira, coffee). webSearch starts at YouTube when the query is empty.
    const SectionCase cases[] = {
        {homebrew, "", "Installed formulae"},
        {homebrew, "wget", "Search formulae"},
        {slack, "", "Search in Slack"},
        {linear, "x", "Search issues"},
        {spotify, "", "Now playing"},
        {spotify, "x", "Search in Spotify"},
        {notion, "x", "Search in Notion"},
        {jira, "", "Search"},
        {jira, "x", "Search"},
        {coffee, "", "Keep awake"},
        {coffee, "30", "Keep awake"},
        {maps, "x", "Search"},
        {zed, "x", "Recent Projects"},
        {vscode, "x", "Recent projects"},
        {testData, "x", "Lorem ipsum"},
        {github, "foo", "Search repositories"},
        {webSearch, "", "YouTube"},
        // A query of spaces is not empty: the route trims its text before it gets here.
        {homebrew, " ", "Search formulae"},
    };
    for (const SectionCase& c : cases)
        EXPECT_EQ(PelkoExtensions::initialSection(c.extension, c.query).toStdString(), c.section.toStdString())
            << PelkoExtensions::rawValue(c.extension).toStdString() << " '" << c.query.toStdString() << "'";

    // For every extension, sections must be non-empty and free of duplicates (the QSet size equals
    // the list size). The starting section for both "" and "x" must be one of them.
    for (PelkoExtension extension : PelkoExtensions::allCases()) {
        const std::string raw = PelkoExtensions::rawValue(extension).toStdString();
        const QStringList own = PelkoExtensions::sections(extension);
        EXPECT_FALSE(own.isEmpty()) << raw;
        EXPECT_EQ(own.size(), QSet<QString>(own.begin(), own.end()).size()) << raw;
        EXPECT_TRUE(own.contains(PelkoExtensions::initialSection(extension, ""))) << raw;
        EXPECT_TRUE(own.contains(PelkoExtensions::initialSection(extension, "x"))) << raw;
    }
}

} // namespace
} // namespace pelko
