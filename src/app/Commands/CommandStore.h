#pragma once

#include "app/Commands/CommandInstaller.h"
#include "core/commands/StoreItem.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace pelko {

class BuiltinCommandsCache;
class CommandDirectory;
class CommandRegistry;
class ExtensionCatalog;
class PaletteModel;
class PanelHost;
class Preferences;
class Trash;
class WebFetch;

// Everything a user can switch on in the palette, side by side: the built-in extensions and the
// script commands, those the command directory offers and those already in the commands folder.
// It lists them as store items, counts and switches them, moves a script to the Trash and opens
// an item in the palette. Main thread.
class CommandStore final {
public:
    struct Context {
        ExtensionCatalog& catalogue;
        // The commands folder's scripts; null until the bootstrap created the registry.
        std::function<CommandRegistry*()> registry;
        CommandDirectory& directory;
        QString commandsFolder;
        Trash& trash;
        Preferences& prefs;
        WebFetch& fetch;
        BuiltinCommandsCache* builtinCache = nullptr;
        PaletteModel& model;
        PanelHost& panel;
    };

    explicit CommandStore(Context context);

    // The 29 built-in extensions, in catalogue order.
    std::vector<StoreItem> integrations() const;
    // The directory's scripts in its order, then the commands folder's scripts no entry names.
    std::vector<StoreItem> scripts() const;
    // (switched on, all): the integrations and the scripts together.
    std::pair<int, int> enabledCount() const;

    // Switches an item on or off. `done` gets the message for the user (the installed command,
    // the moved file, or why that failed), none where there is nothing to say; it is called once,
    // at once or once an installation ends, and also when the store is gone by then.
    void setEnabled(const StoreItem& item, bool on, std::function<void(std::optional<QString> message)> done);
    // Moves a file of the commands folder to the Trash, then reloads the commands, rebuilds the
    // built-in table and refreshes the palette while it shows. A file that is not there is no
    // error. Why the move failed, where it did. A shipped example stays removed after a relaunch.
    std::optional<QString> remove(const QString& fileName);
    // Shows the item in the palette: an extension's commands, an action command's keyword in
    // root search, a list command's mode. A directory script that is not installed shows nothing.
    void open(const StoreItem& item);

    // The installer's setting for a directory entry: the entry's own file name.
    CommandInstaller::Context installContext(const std::optional<QString>& fileName) const;

private:
    QStringList installedNames() const;

    Context m_context;
};

} // namespace pelko
