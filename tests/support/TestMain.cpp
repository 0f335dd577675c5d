// Test entry point for headless tests: isolated folders, then a QCoreApplication so that
// timers, queued calls and file watches work.
#include "support/TestEnvironment.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    pelko::test::isolateEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    // Leave without joining background workers that a failed or timed-out test left waiting on
    // its fixture: the results are already reported. _Exit runs no clean-up, so the temporary
    // folders go first.
    pelko::test::removeIsolatedRoot();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(result);
}
