/*
 * Builds the store's item lists from the extension catalogue, the command directory and the
 * commands folder's registry, and switches items on or off. `integrations` and `scripts` build
 * fresh StoreItem values on every call, and `enabledCount` joins the two. `setEnabled` acts by
 * item kind. Integrations are switched in the catalogue. Directory scripts are installed through
 * CommandInstaller or removed. Local commands can only be removed. `remove` moves the file to the
 * Trash, records a removed shipped example in the preferences, then reloads the registry,
 * invalidates the built-in cache and refreshes the palette model. `open` sends an item either to
 * the extension workspace or to the panel.
 */
#include "app/Commands/CommandStore.h"

#include "app/Commands/CommandDirectory.h"
#include "app/Commands/ExampleCommands.h"
#include "app/Extensions/ExtensionCatalog.h"
#include "app/Extensions/ExtensionWorkspace.h"
#include "app/Model/PaletteModel.h"
#include "core/commands/CommandRegistry.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/search/BuiltinCommandsCache.h"
#include "platform/Trash.h"

#include <QFileInfo>
#include <QSet>
#include <QUrl>

#include <algorithm>

namespace pelko {

namespace {

// The source line for every built-in extension and for every directory entry whose link is a local
// file.
QString included()
{
    return Localization::string(QStringLiteral("Included with Pelko"));
}

// `translated` is taken by value, so the replacement of every "%@" works on a copy; e.g. "Moved
// “%@” to the Trash." with "Clock" gives "Moved “Clock” to the Trash.".
QString withName(QString translated, const QString& name)
{
    return translated.replace(QStringLiteral("%@"), name);
}

// Where a directory entry comes from: the app for a file link, else the link's host.
QString sourceOf(const DirectoryEntry& entry)
{
    // Strict parsing makes a malformed link invalid, so such an entry falls through to
    // "Community".
    const QUrl url(entry.url, QUrl::StrictMode);
    if (url.isValid() && url.isLocalFile())
        return included();
    // A web link names its host as the source; a link that is neither a local file nor has a host
    // counts as "Community".
    if (url.isValid() && !url.host().isEmpty())
        return url.host();
    return Localization::string(QStringLiteral("Community"));
}

} // namespace

CommandStore::CommandStore(Context context) : m_context(std::move(context)) {}

// The file names of the registered commands, or an empty list while the registry getter still
// returns null.
QStringList CommandStore::installedNames() const
{
    QStringList names;
    if (CommandRegistry* registry = m_context.registry())
        for (const ScriptCommand& command : registry->commands())
            names << command.fileName();
    return names;
}

std::vector<StoreItem> CommandStore::integrations() const
{
    // One snapshot of the installed set, taken before the loop, against which every extension is
    // checked.
    const ExtensionSet installed = m_context.catalogue.installed();
    const QString source = included();
    std::vector<StoreItem> items;
    for (PelkoExtension extension : PelkoExtensions::allCases())
        items.push_back(StoreItem{.kind = StoreItem::Kind::integration,
                                  .extension = extension,
                                  .id = QStringLiteral("integration:") + PelkoExtensions::rawValue(extension),
                                  .title = PelkoExtensions::title(extension),
                                  .detail = PelkoExtensions::detail(extension),
                                  .keyword = PelkoExtensions::keyword(extension),
                                  .symbol = PelkoExtensions::symbol(extension),
                                  .category = StoreCategories::of(extension),
                                  .enabled = installed.contains(extension),
                                  .requirements = {},
                                  .source = source});
    return items;
}

std::vector<StoreItem> CommandStore::scripts() const
{
    // An entry counts as installed when a registered command has the same file name.
    const QStringList installed = installedNames();
    QSet<QString> directoryNames;
    std::vector<StoreItem> items;
    for (const DirectoryEntry& entry : m_context.directory.entries()) {
        // Remembers each entry's file name, so the second loop skips registered commands that the
        // directory already lists.
        directoryNames.insert(entry.fileName());
        items.push_back(StoreItem{.kind = StoreItem::Kind::script,
                                  .entry = entry,
                                  .id = QStringLiteral("script:") + entry.url,
                                  .title = entry.name,
                                  .detail = entry.subtitle.value_or(QString()),
                                  .keyword = entry.keyword,
                                  .symbol = entry.icon.value_or(QStringLiteral("terminal")),
                                  .category = StoreCategory::scripts,
                                  .enabled = installed.contains(entry.fileName()),
                                  .requirements = entry.requirements.value_or(QStringList()),
                                  .source = sourceOf(entry)});
    }
    // Local items are registered commands that no directory entry names. They are always shown as
    // on, because they come from files already in the folder.
    if (CommandRegistry* registry = m_context.registry())
        for (const ScriptCommand& command : registry->commands()) {
            if (directoryNames.contains(command.fileName()))
                continue;
            const CommandManifest& manifest = command.manifest;
            // The icon is used as a symbol name only when it is present, non-empty and does not
            // start with '/'. A path such as "/icons/a.png" falls back to "terminal", while "star"
            // stays "star".
            const bool symbolIcon = manifest.icon && !manifest.icon->isEmpty() && !manifest.icon->startsWith(u'/');
            items.push_back(StoreItem{.kind = StoreItem::Kind::local,
                                      .command = command,
                                      .id = QStringLiteral("local:") + command.fileName(),
                                      .title = manifest.name,
                                      .detail = manifest.subtitle.value_or(QString()),
                                      .keyword = manifest.keyword,
                                      .symbol = symbolIcon ? *manifest.icon : QStringLiteral("terminal"),
                                      .category = StoreCategory::scripts,
                                      .enabled = true,
                                      .requirements = manifest.requirements.value_or(QStringList()),
                                      .source = Localization::string(QStringLiteral("In your commands folder"))});
        }
    return items;
}

// Both lists are rebuilt for the count; e.g. 10 integrations with 3 on plus 5 scripts with 2
// installed gives (5, 15).
std::pair<int, int> CommandStore::enabledCount() const
{
    std::vector<StoreItem> items = integrations();
    std::vector<StoreItem> more = scripts();
    items.insert(items.end(), more.begin(), more.end());
    int on = 0;
    for (const StoreItem& item : items)
        on += item.enabled ? 1 : 0;
    return {on, int(items.size())};
}

CommandInstaller::Context CommandStore::installContext(const std::optional<QString>& fileName) const
{
    // The getter is copied into the reload lambda, so the lambda calls it by value and holds no
    // pointer to the store.
    const std::function<CommandRegistry*()> registry = m_context.registry;
    return CommandInstaller::Context{.fetch = m_context.fetch,
                                     .commandsFolder = m_context.commandsFolder,
                                     .prefs = m_context.prefs,
                                     .reloadCommands = [registry] {
                                         if (CommandRegistry* commands = registry())
                                             commands->reload();
                                     },
                                     .fileName = fileName};
}

// Every branch calls `done` exactly once, either before returning or from the installer's
// completion.
void CommandStore::setEnabled(const StoreItem& item, bool on, std::function<void(std::optional<QString> message)> done)
{
    switch (item.kind) {
    case StoreItem::Kind::integration:
        // An integration item without an extension reports nothing.
        if (item.extension)
            m_context.catalogue.setInstalled(*item.extension, on);
        done(std::nullopt);
        return;
    case StoreItem::Kind::script: {
        if (!item.entry) {
            done(std::nullopt);
            return;
        }
        const DirectoryEntry entry = *item.entry;
        // The existence check comes before the removal because `remove` returns no message both
        // after a move and for a missing file.
        if (!on) {
            // Only a file that actually went to the Trash is reported as moved.
            const bool present = QFileInfo(m_context.commandsFolder + QLatin1Char('/') + entry.fileName()).exists();
            std::optional<QString> failure = remove(entry.fileName());
            // Precedence: the removal's failure first, then the "moved" message if the file
            // existed, else no message.
            done(failure ? failure : present ? std::optional<QString>(withName(Localization::string(QStringLiteral("Moved “%@” to the Trash.")), entry.name))
                                             : std::nullopt);
            return;
        }
        // On success the outcome carries the installed command's name for the message; otherwise
        // the failure's description is reported.
        CommandInstaller::install(entry.url, installContext(entry.fileName()), [done](const CommandInstaller::Outcome& outcome) {
            if (const QString* name = std::get_if<QString>(&outcome))
                done(withName(Localization::string(QStringLiteral("Installed “%@”. Type its name to run it.")), *name));
            else
                done(std::get<ScriptRunner::Failure>(outcome).description());
        });
        return;
    }
    case StoreItem::Kind::local: {
        // A local command can only be switched off; a request to switch it on, or an item without
        // a command, reports nothing.
        if (on || !item.command) {
            done(std::nullopt);
            return;
        }
        const ScriptCommand command = *item.command;
        // Checks the command's own path, while `remove` rebuilds the path from the commands folder
        // and the file name.
        const bool present = QFileInfo(command.path).exists();
        std::optional<QString> failure = remove(command.fileName());
        done(failure ? failure
                     : present ? std::optional<QString>(withName(Localization::string(QStringLiteral("Moved “%@” to the Trash.")), command.manifest.name))
                               : std::nullopt);
        return;
    }
    }
}

std::optional<QString> CommandStore::remove(const QString& fileName)
{
    // Names that are empty, contain a slash, or are "." or ".." are refused silently, exactly like
    // a missing file.
    if (fileName.isEmpty() || fileName.contains(u'/') || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return std::nullopt;
    const QString path = m_context.commandsFolder + QLatin1Char('/') + fileName;
    // A dangling link is a file of the folder too.
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
        return std::nullopt;
    // A failed move returns the error at once, before the preference, the reload or the refresh.
    const TrashOutcome outcome = m_context.trash.moveToTrash(path);
    if (!outcome.ok())
        return outcome.error;
    // A shipped example that the user removed is not put back at the next launch.
    const bool example = std::any_of(m_context.directory.bundled().begin(), m_context.directory.bundled().end(),
                                     [&](const DirectoryEntry& entry) { return entry.fileName() == fileName; });
    if (example) {
        // The removed list stays sorted and holds each file name once; it is written only when it
        // changes.
        const QString key = QString::fromLatin1(ExampleCommands::kRemovedPreference);
        QStringList removed = m_context.prefs.stringListValue(key).value_or(QStringList());
        if (!removed.contains(fileName)) {
            removed << fileName;
            removed.sort();
            m_context.prefs.setStringList(key, removed);
        }
    }
    // After a move: reload the registry, then invalidate the built-in cache, then refresh the
    // model, the last only while the model is not suspended.
    if (CommandRegistry* registry = m_context.registry())
        registry->reload();
    if (m_context.builtinCache)
        m_context.builtinCache->invalidate();
    if (!m_context.model.isSuspended())
        m_context.model.refresh();
    return std::nullopt;
}

void CommandStore::open(const StoreItem& item)
{
    // An integration opens its extension with an empty query; an integration item without an
    // extension does nothing.
    if (item.kind == StoreItem::Kind::integration) {
        if (item.extension)
            ExtensionWorkspace::open(m_context.panel, *item.extension, QString(), std::nullopt);
        return;
    }
    // Scripts and local commands are looked up by file name among the registered commands. A
    // missing name, a null registry or no match shows nothing.
    const std::optional<QString> fileName = item.fileName();
    CommandRegistry* registry = m_context.registry();
    if (!fileName || !registry)
        return;
    for (const ScriptCommand& command : registry->commands()) {
        if (command.fileName() != *fileName)
            continue;
        // An action command is searched for in root mode by its keyword, or by its name when it
        // has none. Any other command opens its own mode with an empty query.
        if (command.manifest.mode == CommandManifest::Mode::action)
            m_context.panel.show(PaletteMode::root, command.manifest.keyword.value_or(command.manifest.name));
        else
            m_context.panel.show(PaletteMode::commandFor(command), QString());
        return;
    }
}

} // namespace pelko
