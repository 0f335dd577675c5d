/*
 * Builds the single row that each desktop-app extension shows, from static tables of sections,
 * shortcuts and desktop ids. Most rows functions look up the section's destination; one instead
 * turns the section and query into command-menu text. Each fills an AppRow with title, detail,
 * command title, shortcut and text, and passes it to appRows. appRows asks the context whether any
 * of the app's desktop ids is installed. If none is, it returns the install row without actions;
 * otherwise it returns one row whose command sends a NavigationRequest to context.navigate.
 */
#include "app/Extensions/DesktopAppExtensions.h"

#include <array>
#include <span>
#include <utility>

namespace pelko {

namespace {

// Modifier masks built from DesktopShortcut bits, used by the shortcut tables below.
constexpr quint32 kCommand = DesktopShortcut::kCommand;
constexpr quint32 kCommandShift = DesktopShortcut::kCommand | DesktopShortcut::kShift;
constexpr quint32 kCommandOption = DesktopShortcut::kCommand | DesktopShortcut::kOption;

// One section of an app extension: the shortcut it presses (none: the app is only opened) and
// whether the typed text is pasted after it.
struct Destination {
    // The section name that destinationOf compares exactly with the section text.
    const char16_t* name;
    std::optional<DesktopShortcut> shortcut;
    // Only destinations with this flag turn a non-empty query into pasted text.
    bool takesText = false;

    QString title() const { return QString::fromUtf16(name); }
};

// In each table the first entry takes text and is the fallback for unknown sections. The second
// entry has no shortcut, so choosing it only opens the app.
const std::array<Destination, 4> kNotion{{
    {u"Search in Notion", DesktopShortcut{DesktopShortcut::P, kCommand}, true},
    {u"Open Notion", std::nullopt, false},
    {u"New page", DesktopShortcut{DesktopShortcut::N, kCommand}, false},
    {u"New window", DesktopShortcut{DesktopShortcut::N, kCommandShift}, false},
}};

const std::array<Destination, 6> kSlack{{
    {u"Search in Slack", DesktopShortcut{DesktopShortcut::G, kCommand}, true},
    {u"Open Slack", std::nullopt, false},
    {u"Unread messages", DesktopShortcut{DesktopShortcut::A, kCommandShift}, false},
    {u"Switch conversation", DesktopShortcut{DesktopShortcut::K, kCommand}, false},
    {u"Set status", DesktopShortcut{DesktopShortcut::Y, kCommandShift}, false},
    {u"Preferences", DesktopShortcut{DesktopShortcut::Comma, kCommand}, false},
}};

const std::array<Destination, 7> kZed{{
    {u"Recent Projects", DesktopShortcut{DesktopShortcut::O, kCommandOption}, true},
    {u"Open Zed", std::nullopt, false},
    {u"Find Files", DesktopShortcut{DesktopShortcut::P, kCommand}, true},
    {u"Command Palette", DesktopShortcut{DesktopShortcut::P, kCommandShift}, true},
    {u"Extensions", DesktopShortcut{DesktopShortcut::X, kCommandShift}, false},
    {u"Open Project", DesktopShortcut{DesktopShortcut::O, kCommand}, false},
    {u"New Window", DesktopShortcut{DesktopShortcut::N, kCommandShift}, false},
}};

const std::array<Destination, 4> kZen{{
    {u"Search in Zen", DesktopShortcut{DesktopShortcut::L, kCommand}, true},
    {u"Open Zen", std::nullopt, false},
    {u"New Tab", DesktopShortcut{DesktopShortcut::T, kCommand}, false},
    {u"New Private Window", DesktopShortcut{DesktopShortcut::P, kCommandShift}, false},
}};

// The destination named by the section; the first (the search) for any other text.
const Destination& destinationOf(std::span<const Destination> destinations, const QString& section)
{
    for (const Destination& destination : destinations) {
        // The comparison is exact and case-sensitive. Any unmatched section, an empty one
        // included, falls back to front().
        if (section == QStringView(destination.name))
            return destination;
    }
    return destinations.front();
}

// The text a destination pastes: the trimmed query, when it takes text and something is left.
std::optional<QString> textFor(const Destination& destination, const QString& query)
{
    const QString trimmed = query.trimmed();
    // Example: the query "  plan " on a destination that takes text gives "plan". A query of only
    // spaces gives none, so the row keeps its plain detail.
    if (!destination.takesText || trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

// One desktop app an extension drives, and the row it shows while the app is missing.
struct DesktopApp {
    const char16_t* name;
    // A function rather than a list, so the static QStringList in DesktopAppIds is built on first
    // use.
    const QStringList& (*ids)();
    const char16_t* missingId;
    const char16_t* missingTitle;
    const char16_t* missingDetail;
};

// What the installed app's row shows, and its one command.
struct AppRow {
    QString id;
    QString title;
    QString detail;
    QString command;
    std::optional<DesktopShortcut> shortcut;
    std::optional<QString> text;
};

// The extension's one row: the install row without actions while the app is missing, else the
// row whose command navigates to the app.
std::vector<ExtensionItem> appRows(const DesktopApp& app, const DesktopAppContext& context, AppRow row)
{
    std::vector<ExtensionItem> rows;
    // Checked on every listing, so installing or removing the app changes the row on the next
    // refresh.
    if (!context.installed(app.ids())) {
        rows.push_back({.id = QString::fromUtf16(app.missingId),
                        .title = QString::fromUtf16(app.missingTitle),
                        .detail = QString::fromUtf16(app.missingDetail),
                        .actions = {}});
        return rows;
    }
    ExtensionCommand command;
    command.title = row.command;
    // The request is built once here and captured by value, so a later query does not change what
    // an earlier row's command pastes.
    command.run = [navigate = context.navigate,
                   request = NavigationRequest{.name = QString::fromUtf16(app.name), .desktopIds = app.ids(),
                                               .shortcut = row.shortcut, .clipboardText = row.text}](
                      ExtensionWorkspace&, const CancellationToken&, ExtensionDone done) {
        navigate(request);
        done(std::nullopt);
    };
    ExtensionItem item{.id = row.id, .title = row.title, .detail = row.detail, .actions = {}};
    item.actions.push_back(std::move(command));
    rows.push_back(std::move(item));
    return rows;
}

QString quoted(const QString& text)
{
    // Wraps the text in curly quotes for use in row titles and details.
    return QStringLiteral("“") + text + QStringLiteral("”");
}

} // namespace

namespace DesktopAppIds {

// Linear and Notion publish no app for Linux: these are the ids their community packages use.
const QStringList& linear()
{
    static const QStringList ids{QStringLiteral("linear")};
    return ids;
}

const QStringList& notion()
{
    // Ids are tried in list order when the installed app is looked up, so an earlier id wins when
    // more than one is present.
    static const QStringList ids{QStringLiteral("notion"), QStringLiteral("notion-app")};
    return ids;
}

const QStringList& slack()
{
    static const QStringList ids{QStringLiteral("slack"), QStringLiteral("com.slack.Slack")};
    return ids;
}

const QStringList& zed()
{
    static const QStringList ids{QStringLiteral("dev.zed.Zed")};
    return ids;
}

const QStringList& zen()
{
    static const QStringList ids{QStringLiteral("app.zen_browser.zen"), QStringLiteral("zen")};
    return ids;
}

} // namespace DesktopAppIds

namespace {

// Each install row uses these ids, titles and details while context.installed finds none of the
// app's ids.
const DesktopApp kLinearApp{u"Linear", &DesktopAppIds::linear, u"linear.missing", u"Install the Linear desktop app",
                            u"Commands use Linear on this computer. No API token is needed."};
const DesktopApp kNotionApp{u"Notion", &DesktopAppIds::notion, u"notion.missing", u"Install the Notion desktop app",
                            u"Commands use Notion on this computer. No API token is needed."};
const DesktopApp kSlackApp{u"Slack", &DesktopAppIds::slack, u"slack.missing", u"Install the Slack desktop app",
                           u"Commands use Slack on this computer. No API token or separate connection is needed."};
const DesktopApp kZedApp{u"Zed", &DesktopAppIds::zed, u"zed.missing", u"Install Zed Editor",
                         u"These commands use Zed installed on this computer. No API key is needed."};
const DesktopApp kZenApp{u"Zen", &DesktopAppIds::zen, u"zen.missing", u"Install Zen Browser",
                         u"These commands use Zen installed on this computer. No API key is needed."};

} // namespace

namespace LinearExtension {

std::optional<QString> menuText(const QString& section, const QString& query)
{
    // An empty query gives no text here, so the row falls through to the command-menu branch.
    // Example: the query "bug" gives "i bug".
    if (section == QLatin1String("Search issues"))
        return query.isEmpty() ? std::nullopt : std::optional<QString>(QStringLiteral("i ") + query);
    if (section == QLatin1String("My issues"))
        return QStringLiteral("my issues");
    if (section == QLatin1String("Inbox"))
        return QStringLiteral("inbox");
    if (section == QLatin1String("Create issue"))
        return QStringLiteral("create new issue");
    return std::nullopt;
}

std::vector<ExtensionItem> rows(const QString& section, const QString& query, const DesktopAppContext& context)
{
    // The query is trimmed first, so a query of only spaces counts as empty.
    const std::optional<QString> text = menuText(section, query.trimmed());
    AppRow row{.id = QStringLiteral("linear.local"), .title = section, .detail = {}, .command = {},
               .shortcut = DesktopShortcut{DesktopShortcut::K, kCommand}, .text = text};
    if (text) {
        row.detail = QStringLiteral("Opens Linear’s command menu with ") + quoted(*text)
            + QStringLiteral(" pasted in. Press Return in Linear · also on your clipboard.");
        // The search section gets its own command title; the other text sections reuse their
        // section name.
        row.command = section == QLatin1String("Search issues") ? QStringLiteral("Search in Linear") : section;
    } else if (section == QLatin1String("Open Linear")) {
        row.detail = QStringLiteral("Open your existing Linear session.");
        row.command = QStringLiteral("Open Linear");
        row.shortcut.reset();
    } else {
        // Any other section, an unknown one included, opens the command menu with no text.
        row.detail = QStringLiteral("Open Linear’s command menu. Type i and a space to search issues, or choose a command.");
        row.command = QStringLiteral("Open Command Menu");
    }
    return appRows(kLinearApp, context, std::move(row));
}

} // namespace LinearExtension

namespace NotionExtension {

std::vector<ExtensionItem> rows(const QString& section, const QString& query, const DesktopAppContext& context)
{
    const Destination& destination = destinationOf(kNotion, section);
    const std::optional<QString> text = textFor(destination, query);
    AppRow row{.id = QStringLiteral("notion.local"), .title = destination.title(), .detail = {},
               .command = destination.title(), .shortcut = destination.shortcut, .text = text};
    if (text) {
        // With text, the title names the search in place of the destination's title, while the
        // command title stays the destination's.
        row.title = QStringLiteral("Search Notion for ") + quoted(*text);
        row.detail = QStringLiteral("Opens Notion search with ") + quoted(*text)
            + QStringLiteral(" pasted in. Press Return in Notion · also on your clipboard.");
    } else {
        row.detail = QStringLiteral("Opens ") + destination.title().toLower() + QStringLiteral(" in the Notion desktop app.");
    }
    return appRows(kNotionApp, context, std::move(row));
}

} // namespace NotionExtension

namespace SlackExtension {

std::vector<ExtensionItem> rows(const QString& section, const QString& query, const DesktopAppContext& context)
{
    // The entries follow kSlack's order, because each one is picked by its destination's position
    // in that table.
    static const std::array<const char16_t*, 6> details{
        u"Search messages and files in the Slack desktop app.",
        u"Open your existing Slack session. No API token needed.",
        u"Review unread messages inside Slack.",
        u"Choose a channel or direct message in Slack.",
        u"Open Slack’s status editor; review and save there.",
        u"Open Slack’s preferences to manage notifications and other settings.",
    };
    const Destination& destination = destinationOf(kSlack, section);
    const std::optional<QString> text = textFor(destination, query);
    // The id includes the destination title, so each section's row has its own id.
    AppRow row{.id = QStringLiteral("slack.") + destination.title(), .title = destination.title(),
               .detail = QString::fromUtf16(details[std::size_t(&destination - kSlack.data())]),
               .command = destination.title(), .shortcut = destination.shortcut, .text = text};
    if (text) {
        row.title = QStringLiteral("Search Slack for ") + quoted(*text);
        row.detail = QStringLiteral("Opens Slack search with ") + quoted(*text)
            + QStringLiteral(" pasted in. Press Return in Slack · also on your clipboard.");
    }
    return appRows(kSlackApp, context, std::move(row));
}

} // namespace SlackExtension

namespace ZedEditorExtension {

std::optional<QString> clipboardText(const QString& section, const QString& query)
{
    // Gives the same text that rows would put into the request's clipboardText for this section
    // and query.
    return textFor(destinationOf(kZed, section), query);
}

std::vector<ExtensionItem> rows(const QString& section, const QString& query, const DesktopAppContext& context)
{
    const Destination& destination = destinationOf(kZed, section);
    const std::optional<QString> text = textFor(destination, query);
    AppRow row{.id = QStringLiteral("zed.local"), .title = destination.title(), .detail = {},
               .command = destination.title(), .shortcut = destination.shortcut, .text = text};
    // The detail depends on the case: pasted text, open-only, or a bare shortcut whose effect
    // depends on the app's keymap.
    if (text)
        row.detail = QStringLiteral("Opens ") + destination.title().toLower() + QStringLiteral(" in Zed with ")
            + quoted(*text) + QStringLiteral(" pasted in. Choose a result there · also on your clipboard.");
    else if (!destination.shortcut)
        row.detail = QStringLiteral("Open Zed on this computer.");
    else
        row.detail = QStringLiteral("Uses Zed’s default shortcut on this system. Custom keymaps may behave differently.");
    return appRows(kZedApp, context, std::move(row));
}

} // namespace ZedEditorExtension

namespace ZenBrowserExtension {

std::optional<QString> clipboardText(const QString& section, const QString& query)
{
    // Gives the same text that rows would paste for this section and query.
    return textFor(destinationOf(kZen, section), query);
}

std::vector<ExtensionItem> rows(const QString& section, const QString& query, const DesktopAppContext& context)
{
    const Destination& destination = destinationOf(kZen, section);
    const std::optional<QString> text = textFor(destination, query);
    AppRow row{.id = QStringLiteral("zen.local"), .title = destination.title(), .detail = {},
               .command = destination.title(), .shortcut = destination.shortcut, .text = text};
    if (text) {
        row.title = QStringLiteral("Search Zen for ") + quoted(*text);
        row.detail = QStringLiteral("Opens Zen’s address bar with ") + quoted(*text)
            + QStringLiteral(" pasted in. Press Return in Zen · also on your clipboard.");
    } else {
        // Without text, the detail depends only on whether the destination presses a shortcut.
        row.detail = destination.shortcut
            ? QStringLiteral("Uses Zen’s default shortcut on this system. Customized shortcuts may behave differently.")
            : QStringLiteral("Open Zen on this computer.");
    }
    return appRows(kZenApp, context, std::move(row));
}

} // namespace ZenBrowserExtension

} // namespace pelko
