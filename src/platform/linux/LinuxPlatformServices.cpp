/*
 * Assembles the Linux platform services in one PlatformServices value, each member an owned object
 * built for this desktop. The session bus wrapper is created before the services that take it by
 * reference, and it needs to stay alive as long as they do; the session lock instead gets Qt's
 * session and system bus connections and the process id. addLinuxShellServices then adds further
 * shell services to the same value.
 */
#include "platform/linux/LinuxPlatformServices.h"

#include "platform/linux/A11yBusSwitch.h"
#include "platform/linux/AtspiAccessibleText.h"
#include "platform/linux/XcbPrimarySelection.h"
#include "platform/linux/DBusInputMethod.h"
#include "platform/linux/DBusPreviewService.h"
#include "platform/linux/DBusSessionLock.h"
#include "platform/linux/FreedesktopTrash.h"
#include "platform/linux/LibsecretStore.h"
#include "platform/linux/ThemeIconLookup.h"
#include "platform/linux/LinuxFileManager.h"
#include "platform/linux/LinuxSessionBus.h"
#include "platform/linux/MprisMediaPlayers.h"
#include "platform/linux/LinuxSessionType.h"
#include "platform/linux/LinuxShellServices.h"
#include "platform/linux/LinuxVolumes.h"
#include "platform/linux/NoHapticPerformer.h"
#include "platform/linux/PortalColorScheme.h"

#include <QCoreApplication>
#include <QDBusConnection>

namespace pelko {

PlatformServices makeLinuxPlatformServices()
{
    PlatformServices s;
    s.session = std::make_unique<LinuxSessionType>();
    // Created early because colorScheme, fileManager, preview, accessibility, accessibleText and
    // mediaPlayers all take *s.sessionBus.
    s.sessionBus = std::make_unique<LinuxSessionBus>();
    s.colorScheme = std::make_unique<PortalColorScheme>(*s.sessionBus);
    s.trash = std::make_unique<FreedesktopTrash>();
    s.icons = std::make_unique<ThemeIconLookup>();
    s.fileManager = std::make_unique<LinuxFileManager>(*s.sessionBus);
    s.preview = std::make_unique<DBusPreviewService>(*s.sessionBus);
    s.volumes = std::make_unique<LinuxVolumes>();
    s.haptics = std::make_unique<NoHapticPerformer>();
    s.accessibility = std::make_unique<A11yBusSwitch>(*s.sessionBus);
    s.accessibleText = std::make_unique<AtspiAccessibleText>(*s.sessionBus);
    s.primarySelection = std::make_unique<XcbPrimarySelection>();
    // Unlike the other bus users, the session lock works on Qt's own session and system
    // connections rather than the wrapper.
    s.sessionLock = std::make_unique<DBusSessionLock>(QDBusConnection::sessionBus(), QDBusConnection::systemBus(),
                                                      QCoreApplication::applicationPid());
    s.mediaPlayers = std::make_unique<MprisMediaPlayers>(*s.sessionBus);
    s.inputMethod = std::make_unique<DBusInputMethod>();
    s.secrets = std::make_unique<LibsecretStore>();
    // Called after all members above are set, on the same value that is then returned.
    addLinuxShellServices(s);
    return s;
}

} // namespace pelko
