#pragma once

#include "platform/PlatformServices.h"

#include <memory>

namespace pelko {

// Every service as its fake (platform/fake/Fake<Service>.h): an X11 session, no session bus, a
// clipboard that records copies, a desktop without colour-scheme preference.
PlatformServices makeFakePlatformServices();

// The fake behind a service slot, to set it up or inspect it:
//     auto& clipboard = fakeOf<FakeClipboard>(services.clipboard);
template <typename Fake, typename Service>
Fake& fakeOf(const std::unique_ptr<Service>& service)
{
    return dynamic_cast<Fake&>(*service);
}

} // namespace pelko
