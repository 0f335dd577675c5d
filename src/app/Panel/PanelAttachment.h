#pragma once

#include <memory>

namespace pelko {

class AppShell;
class PanelController;
struct PlatformServices;

// Makes the palette's panel for the running app and attaches it to the shell's palette: the
// front-app tracker's last other app, the usage store's palette openings, the calculator's
// memory, the storage health, the window focus and synthetic keys of the platform, and the
// terminal table for the paste keystroke. Detach with the returned object's destruction order in
// mind: call `shell.palette().setPanel(nullptr)` before it goes.
std::unique_ptr<PanelController> attachPanel(AppShell& shell, PlatformServices& services);

} // namespace pelko
