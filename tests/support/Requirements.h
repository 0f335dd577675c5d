#pragma once

#include <QString>

#include <gtest/gtest.h>

namespace pelko::test {

// True when the suite runs with CI=true. There, scripts/setup-deps has installed every tool and
// service the tests use, so one that is missing is a broken machine and fails its test; on a
// developer's machine the test is skipped and shows as skipped.
bool underCi();

// The full path of an executable found on PATH, empty when there is none.
QString findTool(const QString& name);

// The message a test gives when something it needs is missing, naming what to install.
std::string missingMessage(const QString& what);

} // namespace pelko::test

// Skips the current test when `condition` does not hold, or fails it under CI=true; `what` says
// what is missing ("GNU units is not installed"). Like GTEST_SKIP it returns from the function.
#define PELKO_REQUIRE(condition, what)                                                                                    \
    do {                                                                                                                  \
        if (!(condition)) {                                                                                               \
            if (::pelko::test::underCi())                                                                                 \
                FAIL() << ::pelko::test::missingMessage(what);                                                            \
            else                                                                                                          \
                GTEST_SKIP() << ::pelko::test::missingMessage(what);                                                      \
        }                                                                                                                 \
    } while (false)

// PELKO_REQUIRE for an executable on PATH.
#define PELKO_REQUIRE_TOOL(name)                                                                                          \
    PELKO_REQUIRE(!::pelko::test::findTool(QStringLiteral(name)).isEmpty(), QStringLiteral(name " is not installed"))
