/*
 * Serves the script command list to search from one of two registries: in the app, the
 * environment's, reached through the hooks the first constructor installs; on the command line,
 * one this source owns and reads once. Every read goes through registry(), so while the running
 * app has no registry yet, commands() is empty and keywordMatch() finds nothing instead of
 * failing.
 */
#include "app/Commands/CommandRegistrySource.h"

#include "app/App/AppEnvironment.h"
#include "app/Commands/ExampleCommands.h"
#include "app/Model/Features.h"

namespace pelko {

CommandRegistrySource::CommandRegistrySource(AppEnvironment& environment, Preferences& prefs)
    : m_environment(&environment), m_prefs(prefs)
{
    AppEnvironment::Sources& hooks = environment.sources();
    // The hook builds the registry on the commands folder and hands it to the environment, where
    // registry() finds it from then on.
    hooks.createCommandRegistry = [](AppEnvironment& env) {
        env.setCommandRegistry(std::make_unique<CommandRegistry>(env.paths().commands));
    };
    // The summary only matters to the settings page; at launch problems go to the log.
    hooks.installExampleCommands = [env = &environment, prefs = &prefs] {
        ExampleCommands::update(env->paths().commands, ExampleCommands::sourceDirectory(), *prefs);
    };
    // Does nothing while the registry has not been created yet.
    hooks.reloadCommands = [env = &environment] {
        if (CommandRegistry* registry = env->commandRegistry())
            registry->reload();
    };
}

CommandRegistrySource::CommandRegistrySource(const QString& folder, Preferences& prefs)
    : m_own(std::make_unique<CommandRegistry>(folder)), m_prefs(prefs)
{
    m_own->reload();
}

CommandRegistrySource::~CommandRegistrySource() = default;

CommandRegistry* CommandRegistrySource::registry() const
{
    // Only the first constructor sets m_environment and only the second sets m_own, so one branch
    // holds for the source's whole life.
    return m_environment ? m_environment->commandRegistry() : m_own.get();
}

const std::vector<ScriptCommand>& CommandRegistrySource::commands()
{
    // A function-local static, so the returned reference stays valid after the call when there is
    // no registry.
    static const std::vector<ScriptCommand> none;
    const CommandRegistry* found = registry();
    return found ? found->commands() : none;
}

bool CommandRegistrySource::isListCommand(const ScriptCommand& command)
{
    return command.manifest.mode == CommandManifest::Mode::list;
}

ItemIcon CommandRegistrySource::icon(const ScriptCommand& command)
{
    const ScriptCommand::Icon icon = command.icon();
    return icon.kind == ScriptCommand::Icon::Kind::file ? ItemIcon::file(icon.text) : ItemIcon::symbol(icon.text);
}

std::optional<std::pair<ScriptCommand, QString>> CommandRegistrySource::keywordMatch(const QString& query)
{
    const CommandRegistry* found = registry();
    if (!found)
        return std::nullopt;
    // The filter builds Features and HiddenItems from the preferences on every call, so a command
    // whose usage key is switched off or hidden never opens by keyword, even right after the
    // setting changed.
    return found->keywordMatch(query, [this](const ScriptCommand& command) {
        const QString key = command.usageKey();
        return Features(m_prefs).allows(key) && !HiddenItems(m_prefs).all().contains(key);
    });
}

} // namespace pelko
