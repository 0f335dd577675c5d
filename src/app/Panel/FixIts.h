#pragma once

#include "app/Model/PaletteEnvironment.h"

#include <QString>

#include <functional>
#include <optional>

namespace pelko {

// The fix-it button that goes with a status message, chosen from the message's words alone: a
// permission to grant, a settings pane to open, the command setup page.
namespace FixIts {

// What the buttons do; each hook may be empty (the button then only hides the palette).
struct Actions {
    std::function<void()> hide;
    // Turns the desktop's accessibility switch on (reading menus and selected text needs it).
    std::function<void()> grantAccessibility;
    // Opens the system settings pane of that name, when the desktop has one.
    std::function<void(const QString& paneName)> openPane;
    // Opens Pelko's settings window on a page (written to "settingsTab" first).
    std::function<void(const QString& page)> openSettingsPage;
};

// The first row of the table whose words the lower-cased message contains; none when no row does.
std::optional<StatusAction> fix(const QString& message, const Actions& actions);

} // namespace FixIts

// Opens Pelko's settings window on the page stored under "settingsTab". The settings window
// installs `openAction` when it exists; until then opening only logs that there is none.
class SettingsOpener {
public:
    std::function<void()> openAction;
    void open() const;
};

} // namespace pelko
