#pragma once

#include <memory>

namespace pelko {

class AppShell;
class IconCache;
class PanelController;
class ResultListContent;
struct PlatformServices;

// The palette's panel in the running app: the controller with the result list, detail pane,
// answer card and dashboard strip as its content, and the cache over the platform's icon
// lookup that those rows draw from.
// Members are destroyed in reverse order, so the controller (and its view) goes before the
// content it hosts.
struct AttachedPanel {
    std::unique_ptr<IconCache> icons;
    std::unique_ptr<ResultListContent> content;
    std::unique_ptr<PanelController> controller;
    ~AttachedPanel();
};

// Makes the palette's panel for the running app and attaches it to the shell's palette: the
// front-app tracker's last other app, the usage store's palette openings, the calculator's
// memory, the storage health, the window focus and synthetic keys of the platform, and the
// terminal table for the paste keystroke. Call `shell.palette().setPanel(nullptr)` before the
// returned object goes.
std::unique_ptr<AttachedPanel> attachPanel(AppShell& shell, PlatformServices& services);

} // namespace pelko
