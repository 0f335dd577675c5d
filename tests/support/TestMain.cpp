// Test entry point for headless tests: isolated folders, then a QCoreApplication so that
// timers, queued calls and file watches work.
#include "support/TestEnvironment.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    pelko::test::isolateEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
