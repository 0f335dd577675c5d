/*
 * Builds a PlatformServices from fakes alone, each in its default state and owned by the returned
 * object, so that code under test runs without a desktop session, display or bus. Hotkeys, active
 * windows and the key listener start available. The file manager answers as present with no
 * selection.
 */
#include "platform/fake/FakePlatformServices.h"

#include "platform/fake/FakeAccessibilitySwitch.h"
#include "platform/fake/FakeAccessibleText.h"
#include "platform/fake/FakePrimarySelection.h"
#include "platform/fake/FakeActiveWindows.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeDesktopColorScheme.h"
#include "platform/fake/FakeFileManager.h"
#include "platform/fake/FakeGlobalHotkeys.h"
#include "platform/fake/FakeHapticPerformer.h"
#include "platform/fake/FakeHyperKeyMapping.h"
#include "platform/fake/FakeSessionBus.h"
#include "platform/fake/FakeMediaPlayers.h"
#include "platform/fake/FakeSessionType.h"
#include "platform/fake/FakeSingleInstance.h"
#include "platform/fake/FakeStartupNotification.h"
#include "platform/fake/FakeSyntheticKeys.h"
#include "platform/fake/FakeIconLookup.h"
#include "platform/fake/FakeInputMethod.h"
#include "platform/fake/FakeKeyListener.h"
#include "platform/fake/FakePreviewService.h"
#include "platform/fake/FakeTrash.h"
#include "platform/fake/FakeVolumes.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeSecureInput.h"
#include "platform/fake/FakeSessionLock.h"
#include "platform/fake/FakeWindowFocus.h"

namespace pelko {

PlatformServices makeFakePlatformServices()
{
    PlatformServices s;
    s.session = std::make_unique<FakeSessionType>();
    s.sessionBus = std::make_unique<FakeSessionBus>();
    s.clipboard = std::make_unique<FakeClipboard>();
    s.colorScheme = std::make_unique<FakeDesktopColorScheme>();
    s.hotkeys = std::make_unique<FakeGlobalHotkeys>();
    // FakeActiveWindows has no front app at first, so frontApp() is empty until a test sets or
    // activates one.
    s.windows = std::make_unique<FakeActiveWindows>();
    s.hyperKey = std::make_unique<FakeHyperKeyMapping>();
    s.singleInstance = std::make_unique<FakeSingleInstance>();
    s.trash = std::make_unique<FakeTrash>();
    s.icons = std::make_unique<FakeIconLookup>();
    s.windowFocus = std::make_unique<FakeWindowFocus>();
    s.keys = std::make_unique<FakeSyntheticKeys>();
    s.keyListener = std::make_unique<FakeKeyListener>();
    s.startup = std::make_unique<FakeStartupNotification>();
    s.fileManager = std::make_unique<FakeFileManager>();
    s.preview = std::make_unique<FakePreviewService>();
    s.volumes = std::make_unique<FakeVolumes>();
    // Haptics start unavailable until a test sets available, though perform() records patterns
    // either way.
    s.haptics = std::make_unique<FakeHapticPerformer>();
    s.accessibility = std::make_unique<FakeAccessibilitySwitch>();
    // Accessible text starts with no focused field, so focusedField() returns null for every pid
    // until a test calls focus().
    s.accessibleText = std::make_unique<FakeAccessibleText>();
    s.primarySelection = std::make_unique<FakePrimarySelection>();
    s.sessionLock = std::make_unique<FakeSessionLock>();
    s.secureInput = std::make_unique<FakeSecureInput>();
    // The input method reports no composition until a test sets composing.
    s.inputMethod = std::make_unique<FakeInputMethod>();
    // Media players start empty, so reads give empty readings and sends fail as not running.
    s.mediaPlayers = std::make_unique<FakeMediaPlayers>();
    s.secrets = std::make_unique<FakeSecretStore>();
    return s;
}

} // namespace pelko
