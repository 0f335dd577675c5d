// Test entry point for tests that need widgets: isolated folders, then a QApplication on
// the platform the test environment names (offscreen unless a test starts its own X server).
#include "support/TestEnvironment.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    pelko::test::isolateEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    // Leave without joining background workers that a failed or timed-out test left waiting on
    // its fixture: the results are already reported. _Exit runs no clean-up, so the temporary
    // folders go first.
    pelko::test::removeIsolatedRoot();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(result);
}
