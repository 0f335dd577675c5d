#include "app/Extensions/DesktopAppExtensions.h"

#include <array>
#include <span>
#include <utility>

namespace pelko {

namespace {

constexpr quint32 kCommand = DesktopShortcut::kCommand;
constexpr quint32 kCommandShift = DesktopShortcut::kCommand | DesktopShortcut::kShift;
constexpr quint32 kCommandOption = DesktopShortcut::kCommand | DesktopShortcut::kOption;

// One section of an app extension: the shortcut it presses (none: the app is only opened) and
// whether the typed text is pasted after it.
struct Destination {
    const char16_t* name;
    std::optional<DesktopShortcut> shortcut;
    bool takesText = false;

    QString title() const { return QString::fromUtf16(name); }
};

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
        if (section == QStringView(destination.name))
            return destination;
    }
    return destinations.front();
}

// The text a destination pastes: the trimmed query, when it takes text and something is left.
std::optional<QString> textFor(const Destination& destination, const QString& query)
{
    const QString trimmed = query.trimmed();
    if (!destination.takesText || trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

ExtensionCommand navigation(const QString& title, NavigationRequest request, const DesktopAppContext& context)
{
    ExtensionCommand command;
    command.title = title;
    command.run = [navigate = context.navigate, request = std::move(request)](ExtensionWorkspace&, const CancellationToken&,
                                                                            ExtensionDone done) {
        navigate(request);
        done(std::nullopt);
    };
    return command;
}

std::vector<ExtensionItem> only(ExtensionItem item)
{
    std::vector<ExtensionItem> rows;
    rows.push_back(std::move(item));
    return rows;
}

QString quoted(const QString& text)
{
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

namespace LinearExtension {

std::optional<QString> menuText(const QString& section, const QString& query)
{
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
    if (!context.installed(DesktopAppIds::linear()))
        return only({.id = QStringLiteral("linear.missing"),
                     .title = QStringLiteral("Install the Linear desktop app"),
                     .detail = QStringLiteral("Commands use Linear on this computer. No API token is needed."),
                     .actions = {}});
    const std::optional<QString> text = menuText(section, query.trimmed());
    const bool openOnly = section == QLatin1String("Open Linear");
    QString detail;
    QString commandTitle;
    if (text) {
        detail = QStringLiteral("Opens Linear’s command menu with ") + quoted(*text)
            + QStringLiteral(" pasted in. Press Return in Linear · also on your clipboard.");
        commandTitle = section == QLatin1String("Search issues") ? QStringLiteral("Search in Linear") : section;
    } else if (openOnly) {
        detail = QStringLiteral("Open your existing Linear session.");
        commandTitle = QStringLiteral("Open Linear");
    } else {
        detail = QStringLiteral("Open Linear’s command menu. Type i and a space to search issues, or choose a command.");
        commandTitle = QStringLiteral("Open Command Menu");
    }
    NavigationRequest request{.name = QStringLiteral("Linear"),
                              .desktopIds = DesktopAppIds::linear(),
                              .shortcut = openOnly ? std::nullopt
                                                   : std::optional<DesktopShortcut>(DesktopShortcut{DesktopShortcut::K, kCommand}),
                              .clipboardText = openOnly ? std::nullopt : text};
    ExtensionItem item{.id = QStringLiteral("linear.local"), .title = section, .detail = detail, .actions = {}};
    item.actions.push_back(navigation(commandTitle, std::move(request), context));
    return only(std::move(item));
}

} // namespace LinearExtension

namespace NotionExtension {

std::vector<ExtensionItem> rows(const QString& section, const QString& query, const DesktopAppContext& context)
{
    if (!context.installed(DesktopAppIds::notion()))
        return only({.id = QStringLiteral("notion.missing"),
                     .title = QStringLiteral("Install the Notion desktop app"),
                     .detail = QStringLiteral("Commands use Notion on this computer. No API token is needed."),
                     .actions = {}});
    const Destination& destination = destinationOf(kNotion, section);
    const std::optional<QString> text = textFor(destination, query);
    ExtensionItem item{.id = QStringLiteral("notion.local"), .title = {}, .detail = {}, .actions = {}};
    QString commandTitle;
    if (text) {
        item.title = QStringLiteral("Search Notion for ") + quoted(*text);
        item.detail = QStringLiteral("Opens Notion search with ") + quoted(*text)
            + QStringLiteral(" pasted in. Press Return in Notion · also on your clipboard.");
        commandTitle = QStringLiteral("Search in Notion");
    } else {
        item.title = destination.title();
        item.detail = QStringLiteral("Opens ") + destination.title().toLower() + QStringLiteral(" in the Notion desktop app.");
        commandTitle = destination.title();
    }
    item.actions.push_back(navigation(commandTitle,
                                      {.name = QStringLiteral("Notion"),
                                       .desktopIds = DesktopAppIds::notion(),
                                       .shortcut = destination.shortcut,
                                       .clipboardText = text},
                                      context));
    return only(std::move(item));
}

} // namespace NotionExtension

namespace SlackExtension {

namespace {

QString slackDetail(const Destination& destination)
{
    static const std::array<const char16_t*, 6> details{
        u"Search messages and files in the Slack desktop app.",
        u"Open your existing Slack session. No API token needed.",
        u"Review unread messages inside Slack.",
        u"Choose a channel or direct message in Slack.",
        u"Open Slack’s status editor; review and save there.",
        u"Open Slack’s preferences to manage notifications and other settings.",
    };
    return QString::fromUtf16(details[std::size_t(&destination - kSlack.data())]);
}

} // namespace

std::vector<ExtensionItem> rows(const QString& section, const QString& query, const DesktopAppContext& context)
{
    if (!context.installed(DesktopAppIds::slack()))
        return only({.id = QStringLiteral("slack.missing"),
                     .title = QStringLiteral("Install the Slack desktop app"),
                     .detail = QStringLiteral(
                         "Commands use Slack on this computer. No API token or separate connection is needed."),
                     .actions = {}});
    const Destination& destination = destinationOf(kSlack, section);
    const std::optional<QString> text = textFor(destination, query);
    ExtensionItem item{.id = QStringLiteral("slack.") + destination.title(), .title = {}, .detail = {}, .actions = {}};
    if (text) {
        item.title = QStringLiteral("Search Slack for ") + quoted(*text);
        item.detail = QStringLiteral("Opens Slack search with ") + quoted(*text)
            + QStringLiteral(" pasted in. Press Return in Slack · also on your clipboard.");
    } else {
        item.title = destination.title();
        item.detail = slackDetail(destination);
    }
    item.actions.push_back(navigation(destination.title(),
                                      {.name = QStringLiteral("Slack"),
                                       .desktopIds = DesktopAppIds::slack(),
                                       .shortcut = destination.shortcut,
                                       .clipboardText = text},
                                      context));
    return only(std::move(item));
}

} // namespace SlackExtension

namespace ZedEditorExtension {

std::optional<QString> clipboardText(const QString& section, const QString& query)
{
    return textFor(destinationOf(kZed, section), query);
}

std::vector<ExtensionItem> rows(const QString& section, const QString& query, const DesktopAppContext& context)
{
    if (!context.installed(DesktopAppIds::zed()))
        return only({.id = QStringLiteral("zed.missing"),
                     .title = QStringLiteral("Install Zed Editor"),
                     .detail = QStringLiteral("These commands use Zed installed on this computer. No API key is needed."),
                     .actions = {}});
    const Destination& destination = destinationOf(kZed, section);
    const std::optional<QString> text = textFor(destination, query);
    ExtensionItem item{.id = QStringLiteral("zed.local"), .title = destination.title(), .detail = {}, .actions = {}};
    if (text)
        item.detail = QStringLiteral("Opens ") + destination.title().toLower() + QStringLiteral(" in Zed with ")
            + quoted(*text) + QStringLiteral(" pasted in. Choose a result there · also on your clipboard.");
    else if (!destination.shortcut)
        item.detail = QStringLiteral("Open Zed on this computer.");
    else
        item.detail = QStringLiteral("Uses Zed’s default shortcut on this system. Custom keymaps may behave differently.");
    item.actions.push_back(navigation(destination.title(),
                                      {.name = QStringLiteral("Zed"),
                                       .desktopIds = DesktopAppIds::zed(),
                                       .shortcut = destination.shortcut,
                                       .clipboardText = text},
                                      context));
    return only(std::move(item));
}

} // namespace ZedEditorExtension

namespace ZenBrowserExtension {

std::optional<QString> clipboardText(const QString& section, const QString& query)
{
    return textFor(destinationOf(kZen, section), query);
}

std::vector<ExtensionItem> rows(const QString& section, const QString& query, const DesktopAppContext& context)
{
    if (!context.installed(DesktopAppIds::zen()))
        return only({.id = QStringLiteral("zen.missing"),
                     .title = QStringLiteral("Install Zen Browser"),
                     .detail = QStringLiteral("These commands use Zen installed on this computer. No API key is needed."),
                     .actions = {}});
    const Destination& destination = destinationOf(kZen, section);
    const std::optional<QString> text = textFor(destination, query);
    ExtensionItem item{.id = QStringLiteral("zen.local"), .title = {}, .detail = {}, .actions = {}};
    if (text) {
        item.title = QStringLiteral("Search Zen for ") + quoted(*text);
        item.detail = QStringLiteral("Opens Zen’s address bar with ") + quoted(*text)
            + QStringLiteral(" pasted in. Press Return in Zen · also on your clipboard.");
    } else {
        item.title = destination.title();
        item.detail = destination.shortcut
            ? QStringLiteral("Uses Zen’s default shortcut on this system. Customized shortcuts may behave differently.")
            : QStringLiteral("Open Zen on this computer.");
    }
    item.actions.push_back(navigation(destination.title(),
                                      {.name = QStringLiteral("Zen"),
                                       .desktopIds = DesktopAppIds::zen(),
                                       .shortcut = destination.shortcut,
                                       .clipboardText = text},
                                      context));
    return only(std::move(item));
}

} // namespace ZenBrowserExtension

} // namespace pelko
