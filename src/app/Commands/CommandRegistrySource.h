#pragma once

#include "app/Search/SearchSources.h"
#include "core/commands/CommandRegistry.h"

#include <memory>
#include <optional>
#include <utility>

namespace pelko {

class AppEnvironment;
class Preferences;

// The script commands as root search, the help guide, the item catalog and the palette's
// keyword step read them. In the running app the registry is the shared environment's: this
// source creates it through the environment's createCommandRegistry hook, brings the shipped
// examples into the folder through installExampleCommands and reloads it through
// reloadCommands, and the environment rescans when the folder's fingerprint changed. The
// command-line mode has no environment: the source keeps a registry of its own, read once.
class CommandRegistrySource final : public CommandSource {
public:
    // Fills the environment's createCommandRegistry, installExampleCommands and reloadCommands
    // hooks; nothing is listed until the bootstrap has created the registry.
    CommandRegistrySource(AppEnvironment& environment, Preferences& prefs);
    // A registry of its own on `folder`, reloaded at once.
    CommandRegistrySource(const QString& folder, Preferences& prefs);
    ~CommandRegistrySource() override;

    const std::vector<ScriptCommand>& commands() override;
    bool isListCommand(const ScriptCommand& command) override;
    ItemIcon icon(const ScriptCommand& command) override;

    // The list command the query's first word opens, with the rest of the query; switched-off
    // areas and hidden items are read at the call.
    std::optional<std::pair<ScriptCommand, QString>> keywordMatch(const QString& query);

    // Null in the running app until the bootstrap created it.
    CommandRegistry* registry() const;

private:
    AppEnvironment* m_environment = nullptr;
    std::unique_ptr<CommandRegistry> m_own;
    Preferences& m_prefs;
};

} // namespace pelko
