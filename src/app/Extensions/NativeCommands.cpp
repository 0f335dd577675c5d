/*
 * Turns an extension's sections, its quick commands and, for Spotify, a tray-status switch into
 * palette rows, and runs direct sections without opening their live view. commands() builds the
 * rows: a section that isDirect() accepts gets a run action that calls run(), and any other
 * section enters that section's mode. run() hides the panel, lists the section's rows through the
 * Context's row source into a fresh workspace, and runs the first row's first action that asks no
 * question. Every failure ends in reportFailure(), which reopens the palette in root mode with the
 * message and the panel's fix-it on the status line. The row actions hold only the Context's
 * address, so the Context must outlive every row this code returns.
 */
#include "app/Extensions/NativeCommands.h"

#include "app/Model/PaletteModel.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/text/Graphemes.h"
#include "core/util/ConnectionFailure.h"
#include "core/websearch/SiteSearch.h"

#include <memory>

namespace pelko::NativeCommands {

namespace {

bool contains(const QString& text, const QString& query)
{
    // Case-insensitive substring test, so the query "SEARCH" matches the section "Search issues".
    return text.contains(query, Qt::CaseInsensitive);
}

bool isOneOf(const QString& section, std::initializer_list<const char*> names)
{
    // Compares each C string as Latin-1 against the section; an empty list never matches.
    for (const char* name : names)
        if (section == QLatin1String(name))
            return true;
    return false;
}

// The palette back in root mode with the failure on its status line and the fix-it the panel
// knows for it.
void reportFailure(const Context& context, const QString& message)
{
    // The palette is reopened with an empty query before the status is set, so the message shows
    // on a fresh root view.
    context.panel.show(PaletteMode::root, QString());
    context.model.setStatus(message, context.panel.fix(message));
}

} // namespace

QString trayStatusKey(PelkoExtension extension)
{
    // With a raw value of "spotify" this gives "extension.spotify.menuBar".
    return QStringLiteral("extension.") + PelkoExtensions::rawValue(extension) + QStringLiteral(".menuBar");
}

bool isDirect(PelkoExtension extension, const QString& section, const Preferences& prefs)
{
    using E = PelkoExtension;
    switch (extension) {
    // Slack, Linear, Notion and Zen run every section at once except their search section, which
    // needs a query.
    case E::slack: return section != QLatin1String("Search in Slack");
    case E::linear: return section != QLatin1String("Search issues");
    case E::notion: return section != QLatin1String("Search in Notion");
    case E::zen: return section != QLatin1String("Search in Zen");
    case E::zed: return !isOneOf(section, {"Recent Projects", "Find Files", "Command Palette"});
    case E::jira:
        // Jira's three listed sections run at once only while the "extension.jira.site" preference
        // is non-empty; with no site set they open their view instead.
        return isOneOf(section, {"Open Jira", "My issues", "Active sprint"})
               && !prefs.stringValue(QStringLiteral("extension.jira.site")).value_or(QString()).isEmpty();
    case E::gif: return section == QLatin1String("Trending GIFs");
    case E::unsplash: return section == QLatin1String("Explore Photos");
    case E::fonts: return section == QLatin1String("Explore Fonts");
    case E::npm: return section == QLatin1String("Open npm");
    // The site-search extensions: a site search that takes no query is direct.
    case E::github:
    case E::devdocs:
    case E::packages:
    case E::workspace:
    case E::trello:
    case E::asana:
    case E::figma:
    case E::inspiration:
    case E::icons:
    case E::webSearch:
        // The site-search rule is kept in SiteSearches, so these cases follow it.
        return SiteSearches::isDirect(extension, section);
    case E::homebrew:
    case E::spotify:
    case E::coffee:
    case E::maps:
    case E::cursor:
    case E::qr:
    case E::vscode:
    case E::testData:
    case E::browsers:
        return false;
    }
    // Reached only by a value outside the enumerators handled above.
    return false;
}

std::optional<QString> onlySection(PelkoExtension extension, const Preferences& prefs)
{
    const QStringList sections = PelkoExtensions::sections(extension);
    // An extension whose single section is direct yields nothing, so its command list is shown and
    // that section stays one row among the others.
    if (sections.size() == 1 && !isDirect(extension, sections.front(), prefs))
        return sections.front();
    return std::nullopt;
}

std::vector<QuickCommand> quickCommands(PelkoExtension extension, const Context& context)
{
    // Without a quickCommands provider, no extension has quick commands.
    return context.quickCommands ? context.quickCommands(extension) : std::vector<QuickCommand>{};
}

std::vector<ResultItem> commands(PelkoExtension extension, const QString& query, const Context& context)
{
    const QString raw = PelkoExtensions::rawValue(extension);
    const QString extensionTitle = PelkoExtensions::title(extension);
    const ItemIcon icon = ItemIcon::symbol(PelkoExtensions::symbol(extension));
    // Row actions outlive this call and capture this address, so the Context must live as long as
    // the rows.
    const Context* ctx = &context;
    std::vector<ResultItem> rows;

    for (const QString& section : PelkoExtensions::sections(extension)) {
        // With an empty query every section is listed; otherwise only sections whose raw name
        // contains it are.
        if (!query.isEmpty() && !contains(section, query))
            continue;
        // A direct row runs on selection and has " · runs at once" added to its subtitle; any
        // other row enters the section's mode.
        const bool direct = isDirect(extension, section, context.prefs);
        rows.push_back(ResultItem{
            .id = QStringLiteral("native.command.") + raw + QLatin1Char('.') + section,
            .title = title(section),
            .subtitle = direct ? extensionTitle + QStringLiteral(" · ") + Localization::string(QStringLiteral("runs at once"))
                               : extensionTitle,
            .icon = icon,
            .action = direct ? ResultItem::Action::run([ctx, extension, section] { run(extension, section, *ctx); })
                             : ResultItem::Action::enter(PaletteMode::nativeCommandsFor(raw, section))});
    }

    // Quick titles begin with the extension's title and ": ", and this is that prefix's length in
    // graphemes: for "Spotify: Play / Pause" under an extension titled "Spotify", cut is 7 + 2 = 9
    // and the row reads "Play / Pause".
    const int cut = Graphemes::count(extensionTitle) + 2;
    for (const QuickCommand& quick : quickCommands(extension, context)) {
        // Quick commands are matched on their full title, prefix included, before it is cut.
        if (!query.isEmpty() && !contains(quick.title, query))
            continue;
        // The run function is copied into the action, so the row does not depend on the
        // QuickCommand list after this loop.
        const auto perform = quick.run;
        rows.push_back(ResultItem{
            .id = QStringLiteral("native.quick.") + quick.id,
            .title = Graphemes::mid(quick.title, cut),
            .subtitle = quick.subtitle,
            .icon = ItemIcon::symbol(quick.symbol),
            .action = ResultItem::Action::run([ctx, perform] {
                // The panel is hidden before the job starts; a failure brings it back through
                // reportFailure().
                ctx->panel.hide();
                if (!perform) {
                    reportFailure(*ctx, QStringLiteral("Nothing to run."));
                    return;
                }
                // A success reports nothing; a failure text reopens the palette with that text.
                perform([ctx](std::optional<QString> failure) {
                    if (failure)
                        reportFailure(*ctx, *failure);
                });
            })});
    }

    // The tray switch is offered only for Spotify, and only where the Context can apply the tray
    // status.
    if (extension == PelkoExtension::spotify && context.configureTrayStatus) {
        const QString key = trayStatusKey(extension);
        // An unset preference counts as off, so the row then offers "Show Tray Status".
        const bool on = context.prefs.boolValue(key).value_or(false);
        rows.push_back(ResultItem{
            .id = QStringLiteral("native.menubar"),
            .title = on ? QStringLiteral("Hide Tray Status") : QStringLiteral("Show Tray Status"),
            .subtitle = QStringLiteral("Now playing · every 30 seconds"),
            .icon = ItemIcon::symbol(QStringLiteral("menubar.rectangle")),
            .action = ResultItem::Action::run([ctx, key, on] {
                ctx->prefs.setBool(key, !on);
                ctx->configureTrayStatus();
                // When the switch ran from the actions mode, the model steps back before
                // refreshing.
                if (ctx->model.mode().kind() == PaletteMode::actions)
                    ctx->model.back();
                ctx->model.refresh();
            })});
    }

    // With a query, every row must also match on its shown title plus subtitle: a quick command
    // that matched only on its cut "Spotify: " prefix is kept only if its shown title or subtitle
    // still contains the query.
    if (query.isEmpty())
        return rows;
    std::vector<ResultItem> kept;
    for (ResultItem& row : rows)
        if (contains(row.title + QLatin1Char(' ') + row.subtitle.value_or(QString()), query))
            kept.push_back(std::move(row));
    return kept;
}

void run(PelkoExtension extension, const QString& section, const Context& context)
{
    // The panel is hidden at once; only a failure shows the palette again.
    context.panel.hide();
    // The workspace lives as long as its listing and the action it runs.
    auto workspace = std::make_shared<ExtensionWorkspace>(extension, QString(), context.rows, context.jobs);
    workspace->setSection(section);
    const Context* ctx = &context;
    auto fail = [ctx](const QString& message) { reportFailure(*ctx, message); };
    auto listed = [workspace, fail](ExtensionListing listing) {
        // A listing failure is reported as is, before any row is looked at.
        if (listing.failure) {
            fail(*listing.failure);
            return;
        }
        if (listing.rows.empty()) {
            fail(QStringLiteral("Nothing to run."));
            return;
        }
        const ExtensionItem& first = listing.rows.front();
        // Only the first row is used; actions that ask for confirmation or have no run function
        // are skipped.
        for (const ExtensionCommand& command : first.actions) {
            if (command.confirmation || !command.run)
                continue;
            try {
                // A run may also throw ConnectionFailure synchronously before calling done, as
                // SpotifyExtension's open command does when the app is missing; the catch turns
                // that into the same status report.
                command.run(*workspace, CancellationToken(), [workspace, fail](std::optional<QString> failure) {
                    if (failure)
                        fail(*failure);
                });
            } catch (const ConnectionFailure& failure) {
                fail(failure.message());
            }
            // At most one action runs, even when the first row has several.
            return;
        }
        // With no runnable action, the first row's own text is the reason: a title "Spotify is not
        // running" with detail "Open the desktop app to control playback." reads as both joined by
        // " · "; an empty detail leaves just the title.
        fail(first.detail.isEmpty() ? first.title : first.title + QStringLiteral(" · ") + first.detail);
    };
    try {
        // The row source may answer now or later; a ConnectionFailure it throws while starting is
        // reported like a listing failure.
        context.rows.rows(*workspace, CancellationToken(), listed);
    } catch (const ConnectionFailure& failure) {
        fail(failure.message());
    }
}

} // namespace pelko::NativeCommands
