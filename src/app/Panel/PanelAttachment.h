#pragma once

#include <memory>

namespace pelko {

class AppShell;
class DashboardData;
class DashboardDriver;
class IconCache;
class PaletteAssembly;
class PanelController;
class PreviewController;
class ResultListContent;
class UsageDashboardSource;
struct PlatformServices;

// The palette's panel in the running app: the controller with the result list, detail pane,
// answer card and dashboard strip as its content, the cache over the platform's icon lookup
// that those rows draw from, the home dashboard's data and its driver, and the file preview.
// Members are destroyed in reverse order: the preview goes first, then the controller (and its
// view, which owns the palette's own preview window), then the content and the dashboard it
// hosts. The destructor detaches the dashboard from the palette's sources.
struct AttachedPanel {
    PaletteAssembly* palette = nullptr;
    std::unique_ptr<IconCache> icons;
    std::unique_ptr<UsageDashboardSource> dashboardSource;
    std::unique_ptr<DashboardData> dashboard;
    std::unique_ptr<DashboardDriver> dashboardDriver;
    std::unique_ptr<ResultListContent> content;
    std::unique_ptr<PanelController> controller;
    std::unique_ptr<PreviewController> preview;
    ~AttachedPanel();
};

// Makes the palette's panel for the running app and attaches it to the shell's palette: the
// front-app tracker's last other app, the usage store's palette openings, the calculator's
// memory, the storage health, the window focus and synthetic keys of the platform, the
// terminal table for the paste keystroke, the home dashboard (whether it has content is what
// the palette's sources answer), and the file preview through the desktop's previewer or the
// palette's own window. Call `shell.palette().setPanel(nullptr)` before the returned object goes.
std::unique_ptr<AttachedPanel> attachPanel(AppShell& shell, PlatformServices& services);

} // namespace pelko
