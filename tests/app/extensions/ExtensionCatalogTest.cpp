// The installed extensions: what is stored, the open row and the enable suggestion of root
// search, and what switching an extension changes in the rest of the palette.
#include "app/Extensions/ExtensionCatalog.h"

#include "ExtensionFixture.h"
#include "app/palette/PaletteFixture.h"
#include "core/prefs/Preferences.h"
#include "core/search/BuiltinCommandsCache.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

QStringList storedExtensions(const Preferences& prefs)
{
    // Returns the one-item list "<absent>" when stringListValue yields no value for the
    // catalogue's key, so a missing key never compares equal to a stored empty list.
    return prefs.stringListValue(QString::fromLatin1(ExtensionCatalog::kKey)).value_or(QStringList{QStringLiteral("<absent>")});
}

// The retired id "tinypng" is dropped on load, and removing it counts as a change, so the store is
// rewritten to just "slack". An unknown id such as "zzz" is only left out of the loaded set, so
// the stored list keeps it until some later change writes the set back.
TEST(ExtensionCatalog, LoadsKnownRawValuesDropsTheRetiredOneAndRewritesOnlyOnAChange)
{
    struct Case {
        const char* label;
        std::optional<QVariant> stored;
        ExtensionSet loaded;
        QStringList storedAfterLoad;
    };
    // Each case gives the raw stored value, the set the catalogue should load from it, and what
    // the key should read afterwards through storedExtensions.
    const Case cases[] = {
        {"absent", std::nullopt, {}, {QStringLiteral("<absent>")}},
        {"the retired id twice", QVariant(QStringList{"tinypng", "slack", "tinypng"}), {PelkoExtension::slack}, {"slack"}},
        {"an unknown id stays until the next change", QVariant(QStringList{"zzz", "slack"}), {PelkoExtension::slack},
         {"zzz", "slack"}},
        {"not an array", QVariant(QStringLiteral("homebrew")), {}, {QStringLiteral("<absent>")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Preferences prefs;
        if (c.stored)
            prefs.setValue(QString::fromLatin1(ExtensionCatalog::kKey), *c.stored);
        ExtensionCatalog catalogue(prefs);
        EXPECT_EQ(catalogue.installed(), c.loaded);
        if (c.stored && c.stored->typeId() != QMetaType::QStringList)
            continue; // a value of another type reads as absent and is left alone
        EXPECT_EQ(storedExtensions(prefs), c.storedAfterLoad);
    }

    // After loading {"zzz", "slack"}, installing homebrew writes the in-memory set back. "zzz"
    // disappears and the list comes out sorted, with homebrew before slack.
    Preferences prefs;
    prefs.setStringList(QString::fromLatin1(ExtensionCatalog::kKey), {"zzz", "slack"});
    ExtensionCatalog catalogue(prefs);
    catalogue.setInstalled(PelkoExtension::homebrew, true);
    EXPECT_EQ(storedExtensions(prefs), (QStringList{"homebrew", "slack"}));
}

// Odd indices store "slack" and even ones store "x0", "x2", and so on. None of the 5,000 "x" ids
// is known and the 5,000 copies of slack collapse into one, so the loaded set holds a single
// member.
TEST(ExtensionCatalog, TenThousandStoredEntriesLoadAsTheFewTheyName)
{
    Preferences prefs;
    QStringList many;
    for (int i = 0; i < 10'000; ++i)
        many << (i % 2 ? QStringLiteral("slack") : QStringLiteral("x%1").arg(i));
    prefs.setStringList(QString::fromLatin1(ExtensionCatalog::kKey), many);
    ExtensionCatalog catalogue(prefs);
    EXPECT_EQ(catalogue.installed(), (ExtensionSet{PelkoExtension::slack}));
}

// All three setInstalled calls notify, including the repeat that changes nothing, so told reaches
// 3. After removeObserver(id) the change is still stored but not reported.
TEST(ExtensionCatalog, StoresTheSortedSetAndTellsItsObserversOnEveryChange)
{
    Preferences prefs;
    ExtensionCatalog catalogue(prefs);
    int told = 0;
    const int id = catalogue.observe([&] { ++told; });
    catalogue.setInstalled(PelkoExtension::webSearch, true);
    catalogue.setInstalled(PelkoExtension::homebrew, true);
    catalogue.setInstalled(PelkoExtension::homebrew, true); // already there: stored and told again
    // The stored list is sorted by name, not by install order: webSearch was added first but
    // follows homebrew.
    EXPECT_EQ(storedExtensions(prefs), (QStringList{"homebrew", "webSearch"}));
    EXPECT_EQ(told, 3);
    catalogue.removeObserver(id);
    catalogue.setInstalled(PelkoExtension::webSearch, false);
    EXPECT_EQ(told, 3);
    EXPECT_EQ(storedExtensions(prefs), (QStringList{"homebrew"}));
    // A fresh catalogue on the same preferences reloads what was stored, which shows that the
    // removal was persisted.
    EXPECT_EQ(ExtensionCatalog(prefs).installed(), (ExtensionSet{PelkoExtension::homebrew}));
}

// prefs is declared before catalogue so it is constructed first, because the catalogue is built
// from it. panel records each section and text that a row's action opens.
struct CatalogueWorld {
    Preferences prefs;
    ExtensionCatalog catalogue{prefs};
    test::RecordingPanel panel;

    void install(std::initializer_list<PelkoExtension> extensions)
    {
        for (PelkoExtension extension : extensions)
            catalogue.setInstalled(extension, true);
    }
};

// The cases check several routing rules. The keyword matches without regard to case ("BREW").
// "brew" followed only by spaces opens the installed list with empty text, while a bare "brew"
// gives no row. "yt" and "web" both reach YouTube, the keyword "qr code" has two words, and slack
// gives no row because it is not installed.
TEST(ExtensionCatalog, TheOpenRowNamesTheSectionAndOpensItWithTheTypedText)
{
    struct Case {
        const char* query;
        const char* title; // empty: no row
        const char* subtitle;
        const char* section;
        const char* text;
    };
    const Case cases[] = {
        {"brew wget", "Homebrew: Search Formulae", "wget", "Search formulae", "wget"},
        {"BREW wget", "Homebrew: Search Formulae", "wget", "Search formulae", "wget"},
        {"brew  ", "Homebrew: Installed Formulae", "", "Installed formulae", ""},
        {"brew", "", "", "", ""},
        {"yt cats", "Web Search: YouTube", "cats", "YouTube", "cats"},
        {"web cats", "Web Search: YouTube", "cats", "YouTube", "cats"},
        {"slack hi", "", "", "", ""}, // not installed
        {"qr code hello", "QR Code Generator: Generate QR Code", "hello", "Generate QR Code", "hello"},
    };
    CatalogueWorld w;
    w.install({PelkoExtension::homebrew, PelkoExtension::webSearch, PelkoExtension::qr});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const std::optional<ResultItem> row = w.catalogue.result(QString::fromUtf8(c.query), w.panel);
        // An empty title marks a case that must produce no row at all.
        if (!*c.title) {
            EXPECT_FALSE(row);
            continue;
        }
        ASSERT_TRUE(row);
        EXPECT_EQ(row->title, QString::fromUtf8(c.title));
        EXPECT_EQ(row->subtitle, QString::fromUtf8(c.subtitle));
        EXPECT_FALSE(row->accessory);
        EXPECT_FALSE(row->usageKey);
        // Clearing the panel's record first means the size check counts only this row's action.
        w.panel.shown.clear();
        row->action();
        ASSERT_EQ(w.panel.shown.size(), 1u);
        EXPECT_EQ(w.panel.shown[0].first.section(), QString::fromUtf8(c.section));
        EXPECT_EQ(w.panel.shown[0].second, QString::fromUtf8(c.text));
    }
}

// Homebrew starts uninstalled. Root search offers the enable suggestion, with id
// "builtin:extension.enable.homebrew" and accessory "Off", and gives no open row.
TEST(ExtensionCatalog, TheSuggestionInstallsAndOpensAndBothRowsFollowPrivacyAndHiddenItems)
{
    CatalogueWorld w;
    std::optional<ResultItem> suggestion = w.catalogue.enableSuggestion(QStringLiteral("brew wget"), w.panel);
    ASSERT_TRUE(suggestion);
    EXPECT_EQ(suggestion->id, QStringLiteral("builtin:extension.enable.homebrew"));
    EXPECT_EQ(suggestion->title, QStringLiteral("Enable Homebrew commands"));
    EXPECT_EQ(suggestion->subtitle,
              QStringLiteral("Search, install, upgrade and uninstall formulae. · Return switches it on and runs “wget”"));
    EXPECT_EQ(suggestion->accessory, QStringLiteral("Off"));
    EXPECT_FALSE(w.catalogue.result(QStringLiteral("brew wget"), w.panel));

    // Running the suggestion installs homebrew and opens its "Search formulae" section with
    // "wget". From then on no suggestion is offered, because the extension is installed.
    suggestion->action();
    EXPECT_TRUE(w.catalogue.isInstalled(PelkoExtension::homebrew));
    ASSERT_EQ(w.panel.shown.size(), 1u);
    EXPECT_EQ(w.panel.shown[0].first, PaletteMode::nativeCommandsFor("homebrew", QStringLiteral("Search formulae")));
    EXPECT_EQ(w.panel.shown[0].second, QStringLiteral("wget"));
    EXPECT_FALSE(w.catalogue.enableSuggestion(QStringLiteral("brew wget"), w.panel));

    // Privacy mode hides the typed text but the row still runs with it.
    w.prefs.setBool(QStringLiteral("privacyMode"), true);
    // With privacy on, the subtitle shows the generic "Open extension" instead of "secret", yet
    // the action still passes "secret" to the panel.
    std::optional<ResultItem> open = w.catalogue.result(QStringLiteral("brew secret"), w.panel);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->subtitle, QStringLiteral("Open extension"));
    open->action();
    EXPECT_EQ(w.panel.shown.back().second, QStringLiteral("secret"));
    // In privacy mode the suggestion's subtitle is only the extension's detail text, without the
    // "runs …" part that would echo the query.
    std::optional<ResultItem> slack = w.catalogue.enableSuggestion(QStringLiteral("slack secret"), w.panel);
    ASSERT_TRUE(slack);
    EXPECT_EQ(slack->subtitle, PelkoExtensions::detail(PelkoExtension::slack));

    // The open row's key hides both rows of its extension.
    w.prefs.setStringList(QStringLiteral("hiddenItems"), {QStringLiteral("builtin:extension.slack"),
                                                           QStringLiteral("builtin:extension.homebrew")});
    EXPECT_FALSE(w.catalogue.enableSuggestion(QStringLiteral("slack secret"), w.panel));
    EXPECT_FALSE(w.catalogue.result(QStringLiteral("brew secret"), w.panel));
}

// Tabs and newlines work as separators, text after the keyword may be any script or an emoji, and
// 10,000 characters after "brew " still route. A run of 'b's with no separator, a keyword that is
// not at the start, and an empty query produce no row.
TEST(ExtensionCatalog, HostileQueriesRouteByTheRulesOrNotAtAll)
{
    CatalogueWorld w;
    w.install({PelkoExtension::homebrew});
    const QString huge = QStringLiteral("brew ") + QString(10'000, QLatin1Char('x'));
    struct Case {
        QString query;
        bool opens;
    };
    const Case cases[] = {
        {QStringLiteral("brew\twget"), true},
        {QStringLiteral("brew\nwget"), true},
        {QStringLiteral("brew 🍺"), true},
        {QStringLiteral("brew שלום"), true},
        {huge, true},
        {QString(10'000, QLatin1Char('b')), false},
        {QStringLiteral("🍺 brew"), false},
        {QString(), false},
    };
    for (const Case& c : cases) {
        // The trace is cut to 20 characters so the 10,000-character queries do not flood the
        // failure output.
        SCOPED_TRACE(c.query.left(20).toStdString());
        EXPECT_EQ(bool(w.catalogue.result(c.query, w.panel)), c.opens);
    }
}

TEST(ExtensionCatalog, SwitchingRebuildsTheBuiltinTableAndLeavesARemovedExtensionsMode)
{
    test::PaletteFixture f;
    f.sources.extensions[QStringLiteral("homebrew")] = {QStringLiteral("Homebrew"), std::nullopt};
    PaletteModel& model = f.make();
    ExtensionCatalog catalogue(f.prefs);
    // Effects are wired before any change, so installing can reach both the builtin cache and the
    // palette model.
    catalogue.useEffects({.builtinCache = &f.cache, .palette = &model});
    // The cache is marked as built first, so the isSet check afterwards shows that installing
    // cleared it.
    f.cache.markBuilt(&f, BuiltinCommandsCache::TimePoint());
    catalogue.setInstalled(PelkoExtension::homebrew, true);
    EXPECT_FALSE(f.cache.isSet());

    model.enter(PaletteMode::nativeCommandsFor("homebrew", QStringLiteral("Outdated")), QStringLiteral("x"));
    catalogue.setInstalled(PelkoExtension::slack, false); // another extension: the mode stays
    EXPECT_EQ(model.mode().kind(), PaletteMode::nativeCommands);
    // Removing homebrew while the palette is in homebrew's native-commands mode sends it back to
    // the directory and empties the query.
    catalogue.setInstalled(PelkoExtension::homebrew, false);
    EXPECT_EQ(model.mode().kind(), PaletteMode::directory);
    EXPECT_EQ(model.query(), QString());
}

} // namespace
} // namespace pelko
