#pragma once

#include "platform/AccessibilitySwitch.h"
#include "platform/AccessibleText.h"
#include "platform/ActiveWindows.h"
#include "platform/Clipboard.h"
#include "platform/DesktopColorScheme.h"
#include "platform/FileManager.h"
#include "platform/GlobalHotkeys.h"
#include "platform/HapticPerformer.h"
#include "platform/HyperKeyMapping.h"
#include "platform/IconLookup.h"
#include "platform/InputMethod.h"
#include "platform/KeyListener.h"
#include "platform/MediaPlayers.h"
#include "platform/PreviewService.h"
#include "platform/SecretStore.h"
#include "platform/PrimarySelection.h"
#include "platform/SessionBus.h"
#include "platform/SecureInput.h"
#include "platform/SessionLock.h"
#include "platform/SessionType.h"
#include "platform/SingleInstance.h"
#include "platform/StartupNotification.h"
#include "platform/SyntheticKeys.h"
#include "platform/Trash.h"
#include "platform/Volumes.h"
#include "platform/WindowFocus.h"

#include <memory>

namespace pelko {

// Every platform service the app uses, built once at start: with the Linux backends by
// makeLinuxPlatformServices() (platform/linux/LinuxPlatformServices.h), in tests with the fakes
// by makeFakePlatformServices() (platform/fake/FakePlatformServices.h). A new service is one
// member here and one line in each of the two factories. Services never null.
struct PlatformServices {
    std::unique_ptr<SessionType> session;
    std::unique_ptr<SessionBus> sessionBus;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<DesktopColorScheme> colorScheme;
    // The app shell's: global hotkeys, the active window, the hyper key, one instance per session.
    std::unique_ptr<GlobalHotkeys> hotkeys;
    std::unique_ptr<ActiveWindows> windows;
    std::unique_ptr<HyperKeyMapping> hyperKey;
    std::unique_ptr<SingleInstance> singleInstance;
    // The desktop's trash, the one way files are moved there.
    std::unique_ptr<Trash> trash;
    // The palette's focus among the other apps' windows, and keys typed into the focused one.
    std::unique_ptr<WindowFocus> windowFocus;
    std::unique_ptr<SyntheticKeys> keys;
    // The session's typed keys, listen-only: the one listener every part that follows typing
    // subscribes to.
    std::unique_ptr<KeyListener> keyListener;
    // Launches of other apps announced to the desktop, so that their windows come to the front.
    std::unique_ptr<StartupNotification> startup;
    // Icons of the desktop's theme, files and apps; the palette's rows and the app grid draw
    // from it.
    std::unique_ptr<IconLookup> icons;
    // The desktop's file previewer; it may be unavailable (isAvailable()), the palette then
    // previews in its own window.
    std::unique_ptr<PreviewService> preview;
    // The desktop's file manager: reveals items and opens folders in its windows.
    std::unique_ptr<FileManager> fileManager;
    // The mounted drives the user sees, and ejecting them.
    std::unique_ptr<Volumes> volumes;
    // Light feedback under the hand in the settings window; never available on Linux.
    std::unique_ptr<HapticPerformer> haptics;
    // The desktop's accessibility switch, which reading other apps' menus needs.
    std::unique_ptr<AccessibilitySwitch> accessibility;
    // Other apps' text objects on the accessibility bus: their selection, read and replaced.
    std::unique_ptr<AccessibleText> accessibleText;
    // The text selected last in any app (X11 PRIMARY).
    std::unique_ptr<PrimarySelection> primarySelection;
    // Whether the session is locked: the one source every part that cares subscribes to.
    std::unique_ptr<SessionLock> sessionLock;
    // Whether a password is being typed somewhere, so that nothing is typed into other apps.
    std::unique_ptr<SecureInput> secureInput;
    // Whether an input method that composes text is active (no snippet expansion then).
    std::unique_ptr<InputMethod> inputMethod;
    // Music players on the session bus (MPRIS).
    std::unique_ptr<MediaPlayers> mediaPlayers;
    // The desktop's keyring, where the assistant's API keys are kept.
    std::unique_ptr<SecretStore> secrets;
};

} // namespace pelko
