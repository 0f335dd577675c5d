#pragma once

#include "app/Model/PaletteEnvironment.h"

#include <QString>

#include <functional>
#include <optional>

namespace pelko {

class SettingsPanes;

// The fix-it button that goes with a status message, chosen from the message's words alone: a
// permission to grant, a settings pane to open, the command setup page.
namespace FixIts {

// What the buttons do. A button is only offered when what it opens is there: a pane the
// desktop's settings app has, Pelko's settings window once it exists.
struct Actions {
    std::function<void()> hide;
    // The desktop's settings panes; null: no pane buttons.
    SettingsPanes* panes = nullptr;
    // Opens Pelko's settings window on a page (written to "settingsTab" first); empty while
    // there is no settings window.
    std::function<void(const QString& page)> openSettingsPage;
};

// The first row of the table whose words the lower-cased message contains; none when no row
// does, or when what that row's button opens is not there.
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
