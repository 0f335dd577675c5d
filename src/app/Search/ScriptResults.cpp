/*
 * Turns one result printed by a list-mode script command into a palette row, and runs script
 * commands. item derives the row's id, icon and labels, picks an editor for results that name a
 * path, and builds the primary, alternate and extra actions. Those actions capture a pointer to
 * the environment plus copies of the result and the command. A list selection goes through
 * runSelection, which records a use, hides the palette and runs the script with the argument.
 * runAction runs a command with no argument and records nothing itself.
 */
#include "app/Search/ScriptResults.h"

#include "app/Search/SearchSources.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/storage/UsageStore.h"
#include "core/util/Clock.h"

#include <QFileInfo>

namespace pelko::ScriptResults {

ResultItem item(const CommandResult& result, int index, const ScriptCommand& command, const SearchEnvironment& env)
{
    // A result with no explicit argument passes its title to the script.
    const QString arg = result.arg.value_or(result.title);
    std::optional<QString> editor;
    // An editor is chosen only for results with a path, and only if the preference is non-empty
    // and names an existing file when the row is built.
    if (result.path) {
        const std::optional<QString> preferred = env.prefs.stringValue(QStringLiteral("preferredProjectEditorPath"));
        if (preferred && !preferred->isEmpty() && QFileInfo(*preferred).isFile())
            editor = *preferred;
    }

    ResultItem row;
    // A result's own id keeps the row's identity stable. Otherwise the position plus argument is
    // used: command path "/s/x.sh", index 2 and argument "foo" give "script:/s/x.sh:2:foo". The
    // index keeps rows with equal arguments apart.
    row.id = QStringLiteral("script:") + command.path + QLatin1Char(':')
        + (result.id ? *result.id : QString::number(index) + QLatin1Char(':') + arg);
    row.title = result.title;
    row.subtitle = result.subtitle;
    // A leading "/" marks a file path; any other text is a symbol name. An absent or empty icon
    // falls back to the command's own icon.
    if (result.icon && !result.icon->isEmpty())
        row.icon = result.icon->startsWith(QLatin1Char('/')) ? ItemIcon::file(*result.icon) : ItemIcon::symbol(*result.icon);
    else
        row.icon = env.commands().icon(command);

    const SearchEnvironment* environment = &env;
    row.action = ResultItem::Action::run([environment, result, command, arg, editor] {
        SearchDesktop& ui = environment->ui();
        // A non-empty action label serves as both the dialog title and the button text. With no
        // label the result's title and "Continue" are used. Declining ends the action.
        if (result.confirmation) {
            const QString label = result.actionLabel.value_or(QString());
            const QString button = label.isEmpty() ? Localization::string(QStringLiteral("Continue")) : label;
            if (!ui.confirm(label.isEmpty() ? result.title : label, *result.confirmation, button))
                return;
        }
        // With an editor the file opens there: the script is not run and no use is recorded.
        if (result.path && editor) {
            ui.hidePalette();
            ui.openWith(*editor, *result.path);
            return;
        }
        runSelection(command, arg, *environment);
    });
    // The alternate action copies the argument, not the path, even when it is labelled "Copy
    // Path". The palette hides only if the copy succeeds.
    row.alternateAction = [environment, arg] {
        environment->ui().copyAndHide(arg);
    };
    if (editor)
        row.primaryLabel = QStringLiteral("Open in ") + QFileInfo(*editor).completeBaseName();
    else if (result.actionLabel && !result.actionLabel->isEmpty())
        row.primaryLabel = *result.actionLabel;
    else
        row.primaryLabel = Localization::string(QStringLiteral("Run"));
    row.alternateLabel = result.path ? Localization::string(QStringLiteral("Copy Path"))
                                     : Localization::string(QStringLiteral("Copy argument"));
    row.filePath = result.path;

    // Extra action ids follow their position in the output ("script.extra.0", "script.extra.1").
    // Each uses its own title as the dialog title and button, and runs its own argument through
    // runSelection.
    for (std::size_t i = 0; i < result.actions.size(); ++i) {
        const CommandResult::Action& extra = result.actions[i];
        row.extraActions.push_back(ExtraAction{
            .id = QStringLiteral("script.extra.") + QString::number(i),
            .title = extra.title,
            .symbol = QStringLiteral("terminal"),
            .action = [environment, command, extra] {
                if (extra.confirmation
                    && !environment->ui().confirm(extra.title, *extra.confirmation, extra.title))
                    return;
                runSelection(command, extra.arg, *environment);
            },
        });
    }
    if (result.path) {
        // The file's project actions come after the script's own extra actions.
        for (ExtraAction& action : env.files().projectActions(*result.path))
            row.extraActions.push_back(std::move(action));
    }
    return row;
}

void runSelection(const ScriptCommand& command, const QString& arg, const SearchEnvironment& env)
{
    // The use is recorded before the palette hides and the script starts, and only when a usage
    // store exists.
    if (env.usage)
        env.usage->record(command.usageKey(), env.clock.now());
    env.ui().hidePalette();
    env.ui().runScript(command, arg);
}

void runAction(const ScriptCommand& command, const SearchEnvironment& env)
{
    // Unlike runSelection, this neither records a use nor hides the palette.
    env.ui().runScript(command, std::nullopt);
}

} // namespace pelko::ScriptResults
