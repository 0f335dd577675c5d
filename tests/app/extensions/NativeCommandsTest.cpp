// An extension's top level as palette commands: direct sections, the only section, the filter
// of the command list, the tray-status switch, and running a direct section from root search.
#include "app/Extensions/NativeCommands.h"

#include "ExtensionFixture.h"
#include "app/palette/PaletteFixture.h"
#include "core/util/ConnectionFailure.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Rows answered at once from a table by section.
class TableRows final : public ExtensionRowSource {
public:
    std::map<QString, std::vector<ExtensionItem>> bySection;
    std::optional<QString> failure;
    void rows(ExtensionWorkspace& workspace, const CancellationToken&, ExtensionRowsReply reply) override
    {
        if (failure)
            throw ConnectionFailure(*failure);
        auto it = bySection.find(workspace.section());
        reply({it == bySection.end() ? std::vector<ExtensionItem>{} : it->second, std::nullopt});
    }
};

struct CommandsWorld {
    test::PaletteFixture palette;
    test::RecordingPanel panel;
    TableRows rows;
    int trayConfigured = 0;
    std::vector<QString> quickRuns;
    NativeCommands::Context context{.prefs = palette.prefs, .panel = panel, .model = palette.make(), .rows = rows};

    CommandsWorld()
    {
        panel.model = &context.model;
        palette.sources.extensions[QStringLiteral("spotify")] = {QStringLiteral("Spotify"), std::nullopt};
    }
    void withTrayAndQuickCommands()
    {
        context.configureTrayStatus = [this] { ++trayConfigured; };
        context.quickCommands = [this](PelkoExtension extension) {
            std::vector<NativeCommands::QuickCommand> quick;
            if (extension != PelkoExtension::spotify)
                return quick;
            for (const char* name : {"Play / Pause", "Next Track", "Previous Track"}) {
                const QString title = QString::fromUtf8(name);
                quick.push_back({.id = QStringLiteral("extension.spotify.control.") + title,
                                 .title = QStringLiteral("Spotify: ") + title,
                                 .subtitle = QStringLiteral("Controls the Spotify app on this computer"),
                                 .symbol = QStringLiteral("playpause"),
                                 .run = [this, title](ExtensionDone done) {
                                     quickRuns.push_back(title);
                                     done(title == QLatin1String("Next Track") ? std::optional<QString>(QStringLiteral("Spotify is not running."))
                                                                               : std::nullopt);
                                 }});
            }
            return quick;
        };
    }
};

std::vector<QString> titlesOf(const std::vector<ResultItem>& rows)
{
    std::vector<QString> titles;
    for (const ResultItem& row : rows)
        titles.push_back(row.title);
    return titles;
}

TEST(NativeCommands, DirectSectionsAndTheOnlySection)
{
    Preferences prefs;
    struct Case {
        PelkoExtension extension;
        const char* section;
        bool direct;
    };
    const Case cases[] = {
        {PelkoExtension::slack, "Search in Slack", false},
        {PelkoExtension::slack, "Unread messages", true},
        {PelkoExtension::zed, "Find Files", false},
        {PelkoExtension::zed, "New Window", true},
        {PelkoExtension::gif, "Trending GIFs", true},
        {PelkoExtension::npm, "Open npm", true},
        {PelkoExtension::homebrew, "Outdated", false},
        {PelkoExtension::jira, "Open Jira", false}, // no site yet
        {PelkoExtension::webSearch, "YouTube", false},
        {PelkoExtension::github, "Open GitHub", true},
        {PelkoExtension::workspace, "New Doc", true},
        {PelkoExtension::github, "Search code", false},
        {PelkoExtension::github, "No such section", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        EXPECT_EQ(NativeCommands::isDirect(c.extension, QString::fromUtf8(c.section), prefs), c.direct);
    }
    prefs.setString(QStringLiteral("extension.jira.site"), QString());
    EXPECT_FALSE(NativeCommands::isDirect(PelkoExtension::jira, QStringLiteral("Open Jira"), prefs));
    prefs.setString(QStringLiteral("extension.jira.site"), QStringLiteral("acme.example"));
    EXPECT_TRUE(NativeCommands::isDirect(PelkoExtension::jira, QStringLiteral("Open Jira"), prefs));
    EXPECT_FALSE(NativeCommands::isDirect(PelkoExtension::jira, QStringLiteral("Search JQL"), prefs));

    EXPECT_EQ(NativeCommands::onlySection(PelkoExtension::coffee, prefs), QStringLiteral("Keep awake"));
    EXPECT_EQ(NativeCommands::onlySection(PelkoExtension::qr, prefs), QStringLiteral("Generate QR Code"));
    EXPECT_EQ(NativeCommands::onlySection(PelkoExtension::homebrew, prefs), std::nullopt);
}

TEST(NativeCommands, TheListFiltersSectionsQuickCommandsAndTheTraySwitch)
{
    struct Case {
        const char* query;
        std::vector<QString> titles;
    };
    const Case cases[] = {
        {"", {"Now Playing", "Playback Controls", "Search In Spotify", "Play / Pause", "Next Track", "Previous Track",
              "Show Tray Status"}},
        {"next", {"Next Track"}},
        {"tray", {"Show Tray Status"}},
        {"NOW", {"Now Playing", "Show Tray Status"}}, // the switch's subtitle says "Now playing"
        {"zzz", {}},
    };
    CommandsWorld w;
    w.withTrayAndQuickCommands();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(titlesOf(NativeCommands::commands(PelkoExtension::spotify, QString::fromUtf8(c.query), w.context)), c.titles);
    }
    const std::vector<ResultItem> all = NativeCommands::commands(PelkoExtension::spotify, QString(), w.context);
    EXPECT_EQ(all[0].id, QStringLiteral("native.command.spotify.Now playing"));
    EXPECT_EQ(all[0].subtitle, QStringLiteral("Spotify"));
    EXPECT_EQ(all[0].action.kind(), ResultItem::Action::Kind::enter);
    EXPECT_EQ(all[3].id, QStringLiteral("native.quick.extension.spotify.control.Play / Pause"));
    EXPECT_FALSE(all[0].usageKey);

    // Without a tray status there is no switch; without quick commands only the sections show.
    CommandsWorld bare;
    EXPECT_EQ(titlesOf(NativeCommands::commands(PelkoExtension::spotify, QString(), bare.context)),
              (std::vector<QString>{"Now Playing", "Playback Controls", "Search In Spotify"}));
}

TEST(NativeCommands, TheTraySwitchWritesTheOppositeOfWhatItShowed)
{
    CommandsWorld w;
    w.withTrayAndQuickCommands();
    w.context.model.enter(PaletteMode::nativeCommandsFor("spotify"), QString());
    const ResultItem stale = NativeCommands::commands(PelkoExtension::spotify, QStringLiteral("tray"), w.context).at(0);
    stale.action();
    EXPECT_EQ(w.palette.prefs.boolValue(QStringLiteral("extension.spotify.menuBar")), true);
    EXPECT_EQ(w.trayConfigured, 1);
    EXPECT_EQ(NativeCommands::commands(PelkoExtension::spotify, QStringLiteral("tray"), w.context).at(0).title,
              QStringLiteral("Hide Tray Status"));
    stale.action(); // the same stale row writes true again
    EXPECT_EQ(w.palette.prefs.boolValue(QStringLiteral("extension.spotify.menuBar")), true);
}

TEST(NativeCommands, AQuickCommandHidesThePaletteAndAFailureComesBackOnTheStatusLine)
{
    CommandsWorld w;
    w.withTrayAndQuickCommands();
    const std::vector<ResultItem> rows = NativeCommands::commands(PelkoExtension::spotify, QStringLiteral("track"), w.context);
    ASSERT_EQ(titlesOf(rows), (std::vector<QString>{"Next Track", "Previous Track"}));
    rows[1].action();
    EXPECT_EQ(w.panel.hides, 1);
    EXPECT_TRUE(w.panel.shown.empty());
    rows[0].action();
    ASSERT_EQ(w.panel.shown.size(), 1u);
    EXPECT_EQ(w.panel.shown[0].first.kind(), PaletteMode::root);
    EXPECT_EQ(w.context.model.statusMessage(), QStringLiteral("Spotify is not running."));
    EXPECT_EQ(w.quickRuns, (std::vector<QString>{"Previous Track", "Next Track"}));
}

TEST(NativeCommands, RunningADirectSectionRunsTheFirstRowsFirstUnquestionedAction)
{
    struct Case {
        const char* label;
        std::vector<ExtensionItem> rows;
        std::optional<QString> failure;
        const char* status; // empty: it ran and the palette stays hidden
        const char* ran;
    };
    std::vector<QString> ran;
    const auto command = [&ran](const char* name, std::optional<QString> question) {
        return ExtensionCommand{.title = QString::fromUtf8(name), .confirmation = std::move(question),
                                .run = [&ran, name](ExtensionWorkspace&, const CancellationToken&, ExtensionDone done) {
                                    ran.push_back(QString::fromUtf8(name));
                                    done(std::nullopt);
                                }};
    };
    const Case cases[] = {
        {"no rows", {}, std::nullopt, "Nothing to run.", ""},
        {"an informational row",
         {ExtensionItem{.id = "info", .title = "Install the Slack desktop app", .detail = "It opens Slack’s search.", .actions = {}}},
         std::nullopt, "Install the Slack desktop app · It opens Slack’s search.", ""},
        {"a row whose only action asks", {ExtensionItem{.id = "q", .title = "Sign out", .detail = {}, .actions = {command("sign out", QStringLiteral("Sure?"))}}},
         std::nullopt, "Sign out", ""},
        {"the first unquestioned action",
         {ExtensionItem{.id = "r", .title = "Unreads", .detail = {}, .actions = {command("ask", QStringLiteral("Sure?")), command("open", std::nullopt), command("later", std::nullopt)}}},
         std::nullopt, "", "open"},
        {"a failing listing", {}, QStringLiteral("Slack is not installed."), "Slack is not installed.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CommandsWorld w;
        ran.clear();
        w.rows.bySection[QStringLiteral("Unread messages")] = c.rows;
        w.rows.failure = c.failure;
        NativeCommands::run(PelkoExtension::slack, QStringLiteral("Unread messages"), w.context);
        EXPECT_EQ(w.panel.hides, 1);
        if (*c.status) {
            ASSERT_EQ(w.panel.shown.size(), 1u);
            EXPECT_EQ(w.panel.shown[0].first.kind(), PaletteMode::root);
            EXPECT_EQ(w.context.model.statusMessage(), QString::fromUtf8(c.status));
            EXPECT_TRUE(ran.empty());
        } else {
            EXPECT_TRUE(w.panel.shown.empty());
            EXPECT_EQ(ran, (std::vector<QString>{QString::fromUtf8(c.ran)}));
        }
    }
    // A status the panel knows a fix for carries its button.
    CommandsWorld w;
    w.rows.bySection[QStringLiteral("Unread messages")] = {
        ExtensionItem{.id = "i", .title = "Install the Slack desktop app", .detail = {}, .actions = {}}};
    NativeCommands::run(PelkoExtension::slack, QStringLiteral("Unread messages"), w.context);
    ASSERT_TRUE(w.context.model.statusAction());
    EXPECT_EQ(w.context.model.statusAction()->title, QStringLiteral("Open Store"));
}

} // namespace
} // namespace pelko
