#include "platform/linux/LinuxShellServices.h"

#include "platform/linux/DBusSingleInstance.h"
#include "platform/linux/EwmhActiveWindows.h"
#include "platform/linux/EwmhWindowFocus.h"
#include "platform/linux/LinuxClipboard.h"
#include "platform/linux/XcbConnection.h"
#include "platform/linux/XcbGlobalHotkeys.h"
#include "platform/linux/XcbHyperKey.h"
#include "platform/linux/XcbSecureInput.h"
#include "platform/linux/XcbStartupNotification.h"
#include "platform/linux/XRecordKeyListener.h"
#include "platform/linux/XTestSyntheticKeys.h"

namespace pelko {

void addLinuxShellServices(PlatformServices& services)
{
    Availability x11 = services.session->requireX11();
    std::shared_ptr<XcbConnection> connection;
    if (x11) {
        connection = XcbConnection::open();
        if (!connection)
            x11 = Availability::no(needsX11SessionReason());
    }
    // Before the hotkeys: it keeps the time of each hotkey press for the palette's activation.
    auto focus = std::make_unique<EwmhWindowFocus>(connection, x11);
    // A launch carries the time of the user's input that asked for it.
    services.startup = std::make_unique<XcbStartupNotification>(connection, x11,
                                                                [focus = focus.get()] { return focus->userTime(); });
    services.windowFocus = std::move(focus);
    services.hotkeys = std::make_unique<XcbGlobalHotkeys>(connection, x11);
    services.keys = std::make_unique<XTestSyntheticKeys>(connection, x11);
    services.keyListener = std::make_unique<XRecordKeyListener>(connection, x11);
    services.windows = std::make_unique<EwmhActiveWindows>(connection, x11);
    services.hyperKey = std::make_unique<XcbHyperKey>(connection, x11);
    // Watches the clipboard's owner on the same connection.
    services.clipboard = std::make_unique<LinuxClipboard>(connection);
    services.secureInput = std::make_unique<XcbSecureInput>(connection);
    services.singleInstance = std::make_unique<DBusSingleInstance>();
}

} // namespace pelko
