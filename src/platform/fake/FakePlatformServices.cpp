#include "platform/fake/FakePlatformServices.h"

#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeDesktopColorScheme.h"
#include "platform/fake/FakeSessionBus.h"
#include "platform/fake/FakeSessionType.h"

namespace pelko {

PlatformServices makeFakePlatformServices()
{
    PlatformServices s;
    s.session = std::make_unique<FakeSessionType>();
    s.sessionBus = std::make_unique<FakeSessionBus>();
    s.clipboard = std::make_unique<FakeClipboard>();
    s.colorScheme = std::make_unique<FakeDesktopColorScheme>();
    return s;
}

} // namespace pelko
