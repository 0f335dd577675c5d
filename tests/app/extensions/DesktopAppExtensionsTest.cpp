// The rows of the extensions that drive desktop apps: one row per section, the install row while
// the app is missing, and the shortcut and text each row's command hands to the navigation.
#include "app/Extensions/DesktopAppExtensions.h"

#include "app/Extensions/LocalExtensions.h"
#include "core/util/ConnectionFailure.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelko {
namespace {

using DesktopRowsOf = std::vector<ExtensionItem> (*)(const QString&, const QString&, const DesktopAppContext&);

// Modifier masks ORed from DesktopShortcut's flags. The mapping test at the end shows Command
// becomes Ctrl and Shift stays Shift, so K with kRowCmd is stored as "Ctrl+k" and P with
// kRowCmdShift as "Shift+Ctrl+p".
constexpr quint32 kRowCmd = DesktopShortcut::kCommand;
constexpr quint32 kRowCmdShift = DesktopShortcut::kCommand | DesktopShortcut::kShift;

// Installed apps the test names, and the requests the rows' commands made.
struct DesktopAppRowsFixture {
    // These are the only ids the fake install check accepts. Each case sets it to one id just
    // before asking for rows, and the missing-app test sets an unrelated id so every check fails.
    QStringList installedIds;
    // Every request a row command handed to navigate, in order. run() clears it first, so during a
    // run it holds only that command's requests.
    std::vector<NavigationRequest> requests;
    // installed answers true as soon as any id the extension asks about is listed, so an app known
    // under several ids is found through whichever one the case installs. navigate only records.
    // Both lambdas capture this, so a copied or moved fixture would still point at the original's
    // members.
    DesktopAppContext context{
        .installed = [this](const QStringList& ids) {
            for (const QString& id : ids)
                if (installedIds.contains(id))
                    return true;
            return false;
        },
        .navigate = [this](const NavigationRequest& request) { requests.push_back(request); }};
    // Declared before workspace because workspace takes it at construction and members are
    // initialised in declaration order. The workspace is used only to execute row commands and
    // report their outcome through message().
    ExtensionRouter router;
    ExtensionWorkspace workspace{PelkoExtension::zed, QString(), router};

    // Runs the row's one command and gives the request it made.
    std::optional<NavigationRequest> run(const ExtensionItem& row)
    {
        // A row with zero or several actions gives nullopt, which the caller's ASSERT_TRUE turns
        // into a failure.
        if (row.actions.size() != 1)
            return std::nullopt;
        // Cleared so requests left from an earlier run cannot be mistaken for this command's.
        requests.clear();
        workspace.execute(row.actions.front());
        // The command must end with the workspace's completed message. A thrown failure would show
        // up here as that failure's text instead.
        EXPECT_EQ(workspace.message(), QString::fromLatin1(ExtensionWorkspace::kCompleted));
        // Exactly one request is required, so a command that navigated twice or not at all also
        // yields nullopt.
        return requests.size() == 1 ? std::optional(requests.front()) : std::nullopt;
    }
};

// Wraps a key code and modifier mask in an optional so table entries compare directly with the
// request's shortcut. std::nullopt entries stand for commands that only bring the app up.
std::optional<DesktopShortcut> desktopKey(quint16 code, quint32 flags)
{
    return DesktopShortcut{code, flags};
}

// One expected row. rows is the extension's row function, and section and query are what it is
// called with. installedId is the single id the fake reports as installed. The remaining fields
// are the row's id, title, detail and action title, plus the shortcut and clipboard text its
// command must request.
struct DesktopRowCase {
    const char* label;
    DesktopRowsOf rows;
    QString installedId;
    QString section;
    QString query;
    QString id;
    QString title;
    QString detail;
    QString command;
    std::optional<DesktopShortcut> shortcut;
    std::optional<QString> text;
};

// Each section of each app yields exactly one row whose single command navigates once.
TEST(DesktopAppRows, EachSectionShowsOneRowWhoseCommandPressesItsShortcut)
{
    // The table also covers query handling. "  login page  " is trimmed and prefixed, becoming "i
    // login page". " \n " counts as nothing typed, which drops the pasted text and renames the
    // command. Sections such as new page or private window ignore a non-empty query and request
    // only the shortcut. An unknown section such as "Nope" or "Other" is answered by a fallback
    // row of that app, and the fallback search row still pastes the query ("q"). Most ids are
    // <app>.local, but one app's ids are <app>.<section title>, and there the fallback row carries
    // the search section's id.
    const std::vector<DesktopRowCase> cases{
        {"linear search", &LinearExtension::rows, "linear", "Search issues", "  login page  ", "linear.local", "Search issues",
         "Opens Linear’s command menu with “i login page” pasted in. Press Return in Linear · also on your clipboard.",
         "Search in Linear", desktopKey(DesktopShortcut::K, kRowCmd), QStringLiteral("i login page")},
        {"linear search, nothing typed", &LinearExtension::rows, "linear", "Search issues", " \n ", "linear.local",
         "Search issues", "Open Linear’s command menu. Type i and a space to search issues, or choose a command.",
         "Open Command Menu", desktopKey(DesktopShortcut::K, kRowCmd), std::nullopt},
        {"linear open", &LinearExtension::rows, "linear", "Open Linear", "x", "linear.local", "Open Linear",
         "Open your existing Linear session.", "Open Linear", std::nullopt, std::nullopt},
        {"linear inbox", &LinearExtension::rows, "linear", "Inbox", "", "linear.local", "Inbox",
         "Opens Linear’s command menu with “inbox” pasted in. Press Return in Linear · also on your clipboard.", "Inbox",
         desktopKey(DesktopShortcut::K, kRowCmd), QStringLiteral("inbox")},
        {"linear create", &LinearExtension::rows, "linear", "Create issue", "ignored", "linear.local", "Create issue",
         "Opens Linear’s command menu with “create new issue” pasted in. Press Return in Linear · also on your clipboard.",
         "Create issue", desktopKey(DesktopShortcut::K, kRowCmd), QStringLiteral("create new issue")},
        {"linear commands never paste", &LinearExtension::rows, "linear", "Commands", "anything", "linear.local", "Commands",
         "Open Linear’s command menu. Type i and a space to search issues, or choose a command.", "Open Command Menu",
         desktopKey(DesktopShortcut::K, kRowCmd), std::nullopt},
        {"notion search", &NotionExtension::rows, "notion", "Search in Notion", " roadmap ", "notion.local",
         "Search Notion for “roadmap”",
         "Opens Notion search with “roadmap” pasted in. Press Return in Notion · also on your clipboard.", "Search in Notion",
         desktopKey(DesktopShortcut::P, kRowCmd), QStringLiteral("roadmap")},
        {"notion new page ignores the query", &NotionExtension::rows, "notion-app", "New page", "roadmap", "notion.local",
         "New page", "Opens new page in the Notion desktop app.", "New page", desktopKey(DesktopShortcut::N, kRowCmd), std::nullopt},
        {"notion new window", &NotionExtension::rows, "notion", "New window", "", "notion.local", "New window",
         "Opens new window in the Notion desktop app.", "New window", desktopKey(DesktopShortcut::N, kRowCmdShift), std::nullopt},
        {"notion open", &NotionExtension::rows, "notion", "Open Notion", "", "notion.local", "Open Notion",
         "Opens open notion in the Notion desktop app.", "Open Notion", std::nullopt, std::nullopt},
        {"notion: another section is the search", &NotionExtension::rows, "notion", "Inbox", "", "notion.local",
         "Search in Notion", "Opens search in notion in the Notion desktop app.", "Search in Notion",
         desktopKey(DesktopShortcut::P, kRowCmd), std::nullopt},
        {"slack search", &SlackExtension::rows, "com.slack.Slack", "Search in Slack", "deploy", "slack.Search in Slack",
         "Search Slack for “deploy”",
         "Opens Slack search with “deploy” pasted in. Press Return in Slack · also on your clipboard.", "Search in Slack",
         desktopKey(DesktopShortcut::G, kRowCmd), QStringLiteral("deploy")},
        {"slack search, nothing typed", &SlackExtension::rows, "slack", "Search in Slack", "", "slack.Search in Slack",
         "Search in Slack", "Search messages and files in the Slack desktop app.", "Search in Slack",
         desktopKey(DesktopShortcut::G, kRowCmd), std::nullopt},
        {"slack open", &SlackExtension::rows, "slack", "Open Slack", "x", "slack.Open Slack", "Open Slack",
         "Open your existing Slack session. No API token needed.", "Open Slack", std::nullopt, std::nullopt},
        {"slack unread", &SlackExtension::rows, "slack", "Unread messages", "x", "slack.Unread messages", "Unread messages",
         "Review unread messages inside Slack.", "Unread messages", desktopKey(DesktopShortcut::A, kRowCmdShift), std::nullopt},
        {"slack switch", &SlackExtension::rows, "slack", "Switch conversation", "", "slack.Switch conversation",
         "Switch conversation", "Choose a channel or direct message in Slack.", "Switch conversation",
         desktopKey(DesktopShortcut::K, kRowCmd), std::nullopt},
        {"slack status", &SlackExtension::rows, "slack", "Set status", "", "slack.Set status", "Set status",
         "Open Slack’s status editor; review and save there.", "Set status", desktopKey(DesktopShortcut::Y, kRowCmdShift),
         std::nullopt},
        {"slack preferences", &SlackExtension::rows, "slack", "Preferences", "", "slack.Preferences", "Preferences",
         "Open Slack’s preferences to manage notifications and other settings.", "Preferences",
         desktopKey(DesktopShortcut::Comma, kRowCmd), std::nullopt},
        {"slack: another section is the search", &SlackExtension::rows, "slack", "Nope", "q", "slack.Search in Slack",
         "Search Slack for “q”", "Opens Slack search with “q” pasted in. Press Return in Slack · also on your clipboard.",
         "Search in Slack", desktopKey(DesktopShortcut::G, kRowCmd), QStringLiteral("q")},
        {"zed find files", &ZedEditorExtension::rows, "dev.zed.Zed", "Find Files", "  main.rs ", "zed.local", "Find Files",
         "Opens find files in Zed with “main.rs” pasted in. Choose a result there · also on your clipboard.", "Find Files",
         desktopKey(DesktopShortcut::P, kRowCmd), QStringLiteral("main.rs")},
        {"zed extensions take no text", &ZedEditorExtension::rows, "dev.zed.Zed", "Extensions", "theme", "zed.local",
         "Extensions", "Uses Zed’s default shortcut on this system. Custom keymaps may behave differently.", "Extensions",
         desktopKey(DesktopShortcut::X, kRowCmdShift), std::nullopt},
        {"zed open", &ZedEditorExtension::rows, "dev.zed.Zed", "Open Zed", "x", "zed.local", "Open Zed",
         "Open Zed on this computer.", "Open Zed", std::nullopt, std::nullopt},
        {"zed recent projects", &ZedEditorExtension::rows, "dev.zed.Zed", "Recent Projects", "pelko", "zed.local",
         "Recent Projects",
         "Opens recent projects in Zed with “pelko” pasted in. Choose a result there · also on your clipboard.",
         "Recent Projects", desktopKey(DesktopShortcut::O, kRowCmd | DesktopShortcut::kOption), QStringLiteral("pelko")},
        {"zed: another section is recent projects", &ZedEditorExtension::rows, "dev.zed.Zed", "Other", "", "zed.local",
         "Recent Projects", "Uses Zed’s default shortcut on this system. Custom keymaps may behave differently.",
         "Recent Projects", desktopKey(DesktopShortcut::O, kRowCmd | DesktopShortcut::kOption), std::nullopt},
        {"zed command palette", &ZedEditorExtension::rows, "dev.zed.Zed", "Command Palette", "", "zed.local",
         "Command Palette", "Uses Zed’s default shortcut on this system. Custom keymaps may behave differently.",
         "Command Palette", desktopKey(DesktopShortcut::P, kRowCmdShift), std::nullopt},
        {"zed open project", &ZedEditorExtension::rows, "dev.zed.Zed", "Open Project", "x", "zed.local", "Open Project",
         "Uses Zed’s default shortcut on this system. Custom keymaps may behave differently.", "Open Project",
         desktopKey(DesktopShortcut::O, kRowCmd), std::nullopt},
        {"zed new window", &ZedEditorExtension::rows, "dev.zed.Zed", "New Window", "", "zed.local", "New Window",
         "Uses Zed’s default shortcut on this system. Custom keymaps may behave differently.", "New Window",
         desktopKey(DesktopShortcut::N, kRowCmdShift), std::nullopt},
        {"zen search", &ZenBrowserExtension::rows, "app.zen_browser.zen", "Search in Zen", "weather", "zen.local",
         "Search Zen for “weather”",
         "Opens Zen’s address bar with “weather” pasted in. Press Return in Zen · also on your clipboard.", "Search in Zen",
         desktopKey(DesktopShortcut::L, kRowCmd), QStringLiteral("weather")},
        {"zen private window takes no text", &ZenBrowserExtension::rows, "zen", "New Private Window", "x", "zen.local",
         "New Private Window", "Uses Zen’s default shortcut on this system. Customized shortcuts may behave differently.",
         "New Private Window", desktopKey(DesktopShortcut::P, kRowCmdShift), std::nullopt},
        {"zen new tab", &ZenBrowserExtension::rows, "zen", "New Tab", "", "zen.local", "New Tab",
         "Uses Zen’s default shortcut on this system. Customized shortcuts may behave differently.", "New Tab",
         desktopKey(DesktopShortcut::T, kRowCmd), std::nullopt},
        {"zen open", &ZenBrowserExtension::rows, "zen", "Open Zen", "x", "zen.local", "Open Zen", "Open Zen on this computer.",
         "Open Zen", std::nullopt, std::nullopt},
        {"zen: another section is the search", &ZenBrowserExtension::rows, "zen", "Other", "", "zen.local", "Search in Zen",
         "Uses Zen’s default shortcut on this system. Customized shortcuts may behave differently.", "Search in Zen",
         desktopKey(DesktopShortcut::L, kRowCmd), std::nullopt},
    };
    // Each case gets a fresh fixture, so requests and installed ids never carry over between
    // cases.
    for (const DesktopRowCase& c : cases) {
        SCOPED_TRACE(c.label);
        DesktopAppRowsFixture f;
        f.installedIds = {c.installedId};
        // Calls the row function through the pointer with the case's section and its raw,
        // untrimmed query.
        const std::vector<ExtensionItem> rows = c.rows(c.section, c.query, f.context);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].id, c.id);
        EXPECT_EQ(rows[0].title, c.title);
        EXPECT_EQ(rows[0].detail, c.detail);
        ASSERT_EQ(rows[0].actions.size(), 1u);
        EXPECT_EQ(rows[0].actions[0].title, c.command);
        // None of these commands asks for confirmation before it navigates.
        EXPECT_EQ(rows[0].actions[0].confirmation, std::nullopt);
        const std::optional<NavigationRequest> request = f.run(rows[0]);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->shortcut, c.shortcut);
        EXPECT_EQ(request->clipboardText, c.text);
        // The request names the app by candidate desktop ids, and the id the case installed must
        // be among them. This is how one app passes under both its reverse-domain id and its short
        // id.
        EXPECT_TRUE(request->desktopIds.contains(c.installedId));
    }
}

// With none of the app's ids installed, each section collapses to one install row with no actions,
// whatever is typed, so no command can reach navigate.
TEST(DesktopAppRows, AMissingAppShowsOnlyItsInstallRowInEverySection)
{
    struct Case {
        DesktopRowsOf rows;
        PelkoExtension extension;
        QString id;
        QString title;
        QString detail;
    };
    const std::vector<Case> cases{
        {&LinearExtension::rows, PelkoExtension::linear, "linear.missing", "Install the Linear desktop app",
         "Commands use Linear on this computer. No API token is needed."},
        {&NotionExtension::rows, PelkoExtension::notion, "notion.missing", "Install the Notion desktop app",
         "Commands use Notion on this computer. No API token is needed."},
        {&SlackExtension::rows, PelkoExtension::slack, "slack.missing", "Install the Slack desktop app",
         "Commands use Slack on this computer. No API token or separate connection is needed."},
        {&ZedEditorExtension::rows, PelkoExtension::zed, "zed.missing", "Install Zed Editor",
         "These commands use Zed installed on this computer. No API key is needed."},
        {&ZenBrowserExtension::rows, PelkoExtension::zen, "zen.missing", "Install Zen Browser",
         "These commands use Zen installed on this computer. No API key is needed."},
    };
    for (const Case& c : cases) {
        // Another app installed does not count.
        DesktopAppRowsFixture f;
        // An id that none of these extensions asks for, so the installed check returns false every
        // time.
        f.installedIds = {QStringLiteral("firefox")};
        // Walks every section the extension declares rather than a chosen one, so no declared
        // section can skip the install row.
        for (const QString& section : PelkoExtensions::sections(c.extension)) {
            SCOPED_TRACE((c.id + u' ' + section).toStdString());
            const std::vector<ExtensionItem> rows = c.rows(section, QStringLiteral("query"), f.context);
            // The query "query" changes nothing here; the install row replaces the section's own
            // row.
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0].id, c.id);
            EXPECT_EQ(rows[0].title, c.title);
            EXPECT_EQ(rows[0].detail, c.detail);
            EXPECT_TRUE(rows[0].actions.empty());
        }
    }
}

// The row's command is executed directly rather than through run(), because run() expects the
// completed message.
TEST(DesktopAppRows, ANavigationFailureBecomesTheCommandsFailure)
{
    DesktopAppRowsFixture f;
    f.installedIds = {QStringLiteral("slack")};
    // Replaced before the rows are built, so their command calls the throwing navigate. The
    // failure's text, not kCompleted, then becomes the workspace's message.
    f.context.navigate = [](const NavigationRequest&) { throw ConnectionFailure(QStringLiteral("This needs an X11 session.")); };
    const std::vector<ExtensionItem> rows = SlackExtension::rows(QStringLiteral("Set status"), QString(), f.context);
    ASSERT_EQ(rows.size(), 1u);
    f.workspace.execute(rows[0].actions[0]);
    EXPECT_EQ(f.workspace.message(), QStringLiteral("This needs an X11 session."));
}

// The query is 5000 'a's, a newline and 'b', wrapped in a newline, a tab, a space and CRLF. Only
// the wrapping is stripped, so the inner newline survives and no length limit cuts the
// 5002-character text.
TEST(DesktopAppRows, ALongQueryWithLineBreaksIsTrimmedAtItsEndsOnly)
{
    DesktopAppRowsFixture f;
    f.installedIds = {QStringLiteral("dev.zed.Zed")};
    const QString body = QString(5000, u'a') + QStringLiteral("\nb");
    const std::vector<ExtensionItem> rows =
        ZedEditorExtension::rows(QStringLiteral("Find Files"), QStringLiteral("\n\t") + body + QStringLiteral(" \r\n"), f.context);
    const std::optional<NavigationRequest> request = f.run(rows.at(0));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->clipboardText, body);
}

// Each key with its modifiers becomes a key combination whose storage text lists Shift first, then
// Ctrl for Command, then Alt for Option. Punctuation is named by keysym, such as comma. paste() is
// Ctrl+v, and key code 99 has no key, so its combination() is empty.
TEST(DesktopShortcut, TheAppsKeysMapToKeysymsWithCommandAsCtrlAndOptionAsAlt)
{
    struct Case {
        DesktopShortcut shortcut;
        std::optional<QString> storage;
    };
    const std::vector<Case> cases{
        {{DesktopShortcut::K, kRowCmd}, QStringLiteral("Ctrl+k")},
        {{DesktopShortcut::P, kRowCmdShift}, QStringLiteral("Shift+Ctrl+p")},
        {{DesktopShortcut::O, kRowCmd | DesktopShortcut::kOption}, QStringLiteral("Ctrl+Alt+o")},
        {{DesktopShortcut::Comma, kRowCmd}, QStringLiteral("Ctrl+comma")},
        {{DesktopShortcut::A, kRowCmdShift}, QStringLiteral("Shift+Ctrl+a")},
        {{DesktopShortcut::G, kRowCmd}, QStringLiteral("Ctrl+g")},
        {{DesktopShortcut::Y, kRowCmdShift}, QStringLiteral("Shift+Ctrl+y")},
        {{DesktopShortcut::X, kRowCmdShift}, QStringLiteral("Shift+Ctrl+x")},
        {{DesktopShortcut::L, kRowCmd}, QStringLiteral("Ctrl+l")},
        {{DesktopShortcut::T, kRowCmd}, QStringLiteral("Ctrl+t")},
        {{DesktopShortcut::N, kRowCmdShift}, QStringLiteral("Shift+Ctrl+n")},
        {DesktopShortcut::paste(), QStringLiteral("Ctrl+v")},
        {{99, kRowCmd}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<KeyCombination> combination = c.shortcut.combination();
        // An absent combination compares equal only to nullopt. The key code is printed on failure
        // to show which entry broke.
        EXPECT_EQ(combination ? std::optional(combination->toStorageText()) : std::nullopt, c.storage)
            << c.shortcut.keyCode;
    }
}

} // namespace
} // namespace pelko
