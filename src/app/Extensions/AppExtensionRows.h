#pragma once

#include "app/Extensions/DesktopAppExtensions.h"
#include "app/Extensions/DesktopCommandNavigation.h"

#include <memory>
#include <optional>

namespace pelko {

class ActiveWindows;
class AppServices;
class Clipboard;
class ExtensionRouter;
class PaletteModel;
class PanelHost;
class Scheduler;
class SyntheticKeys;
class WindowFocus;

// The row builders of the extensions that drive desktop apps (Linear, Notion, Slack, Zed, Zen)
// and of the browsers extension, on the app index, the launcher and the one navigation they
// share. Made once when the palette is put together; lives as long as the palette.
class AppExtensionRows final {
public:
    struct Context {
        AppServices& apps;
        ActiveWindows& windows;
        WindowFocus& focus;
        SyntheticKeys& keys;
        Clipboard& clipboard;
        Scheduler& scheduler;
        PanelHost& panel;
        PaletteModel& model;
    };

    explicit AppExtensionRows(Context context);
    ~AppExtensionRows();
    AppExtensionRows(const AppExtensionRows&) = delete;
    AppExtensionRows& operator=(const AppExtensionRows&) = delete;

    // Registers the six builders; the router must not outlive this object.
    void registerWith(ExtensionRouter& router);

    // The installed app of the first of the ids that is installed: the index's entry, else (an
    // app installed since the last scan) its desktop file in the applications folders.
    std::optional<ScannedApp> installedApp(const QStringList& desktopIds) const;

    DesktopCommandNavigation& navigation() { return *m_navigation; }

private:
    Context m_context;
    std::unique_ptr<DesktopCommandNavigation> m_navigation;
    DesktopAppContext m_apps;
};

} // namespace pelko
