#pragma once

#include "app/Extensions/ExtensionWorkspace.h"
#include "app/Model/ResultItem.h"
#include "core/extensions/NativeCommandTitle.h"
#include "core/extensions/PelkoExtension.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

class PaletteModel;
class PanelHost;
class Preferences;

// An extension's sections as palette commands: the list the palette shows when an extension is
// opened without a section, which sections run at once ("direct") instead of opening a live
// view, and running such a section from outside that view. Main thread; keeps no state.
namespace NativeCommands {

// A command an extension offers in root search besides its sections (a player's Play / Pause).
struct QuickCommand {
    QString id;
    QString title; // begins with the extension's title and ": "
    QString subtitle;
    QString symbol;
    // Does the job; calls `done` once with nothing or the failure's text.
    std::function<void(ExtensionDone done)> run;
};

// What the commands and their runs act on.
struct Context {
    Preferences& prefs;
    PanelHost& panel;
    PaletteModel& model;
    ExtensionRowSource& rows;
    ExtensionWorkspace::JobFactory jobs{};
    // The quick commands of the extensions that have them; empty: none has any.
    std::function<std::vector<QuickCommand>(PelkoExtension extension)> quickCommands{};
    // Applies "extension.<raw>.menuBar" to the tray's extension status. Empty where the tray
    // shows no extension status: the switch row is then not offered.
    std::function<void()> configureTrayStatus{};
};

// The setting an extension's tray status follows ("extension.spotify.menuBar").
QString trayStatusKey(PelkoExtension extension);

// Whether the section does its job at once, without a query.
bool isDirect(PelkoExtension extension, const QString& section, const Preferences& prefs);
// The one section to open straight away: set when the extension has exactly one section and it
// is not direct.
std::optional<QString> onlySection(PelkoExtension extension, const Preferences& prefs);
std::vector<QuickCommand> quickCommands(PelkoExtension extension, const Context& context);

// The top level of an opened extension: a row per section, its quick commands and, for the
// extension with a tray status, the switch of that status; filtered by the query.
std::vector<ResultItem> commands(PelkoExtension extension, const QString& query, const Context& context);

// Runs a direct section without showing the palette: the first row's first action that asks no
// question. Where there is none, or anything fails, the palette comes back in root mode with the
// reason on its status line. Returns at once.
void run(PelkoExtension extension, const QString& section, const Context& context);

} // namespace NativeCommands
} // namespace pelko
