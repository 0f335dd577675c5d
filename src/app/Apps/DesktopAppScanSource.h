#pragma once

#include "app/Apps/AppScanSource.h"
#include "core/desktop/DesktopFile.h"

#include <QStringList>

#include <functional>

namespace pelko {

struct DesktopEntry;

// The installed apps from the desktop entries of the applications folders ($XDG_DATA_HOME, then
// every $XDG_DATA_DIRS entry: the system's packages, flatpak and snap exports), each desktop-file
// id once by folder precedence. An entry is an app when it is a readable Application entry that
// is not Hidden or NoDisplay, is shown in the current desktop (OnlyShowIn / NotShowIn against
// XDG_CURRENT_DESKTOP) and whose TryExec program exists. Its name is the localized Name; its
// GenericName and Keywords are its alternate names.
class DesktopAppScanSource final : public AppScanSource {
public:
    // Where and how a scan reads; taken again for every scan so that a changed environment counts.
    struct Setup {
        QStringList directories; // by precedence
        DesktopLocale locale;
        QStringList desktops;    // XDG_CURRENT_DESKTOP, in order
    };
    static Setup fromEnvironment();

    explicit DesktopAppScanSource(std::function<Setup()> setup = fromEnvironment);

    std::vector<ScannedApp> scan(const AppScanOptions& options, const CancellationToken& cancel) override;
    std::optional<ScannedApp> entryForFile(const QString& path) override;

    // The app an entry read for `setup` gives; none when it is not a listed app.
    static std::optional<ScannedApp> appOf(const DesktopEntry& entry, const QString& path, const QString& desktopId,
                                           const Setup& setup);
    // GenericName and Keywords, trimmed of spaces and tabs, empty and repeated ones dropped.
    static QStringList alternateNames(const DesktopEntry& entry);

private:
    std::function<Setup()> m_setup;
};

} // namespace pelko
