#include "platform/fake/FakePlatformServices.h"
#include "platform/linux/LinuxPlatformServices.h"
#include "platform/linux/NoHapticPerformer.h"

#include <gtest/gtest.h>

using namespace pelko;

// Linux has no haptic device: the backend the app runs on says so in the words the README uses.
TEST(HapticPerformer, TheLinuxBackendReportsTheFeedbackUnavailable)
{
    const NoHapticPerformer performer;
    EXPECT_EQ(performer.availability(), Availability::no("Haptic feedback is not available on this system."));
    const PlatformServices services = makeLinuxPlatformServices();
    ASSERT_NE(services.haptics, nullptr);
    EXPECT_FALSE(services.haptics->availability());
    EXPECT_NE(makeFakePlatformServices().haptics, nullptr);
}
