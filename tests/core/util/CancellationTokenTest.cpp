/*
 * Tests CancellationSource and CancellationToken. Callbacks registered before cancel run exactly
 * once, removed ones never run, and a second cancel does nothing. A callback registered after
 * cancellation runs at once. A default token is never cancelled, and two threads cancelling
 * together still run a callback only once.
 */
#include "core/util/CancellationToken.h"

#include <gtest/gtest.h>

#include <thread>

namespace pelko {

TEST(CancellationToken, CallbacksRunOnceAndLateRegistrationRunsAtOnce)
{
    CancellationSource source;
    const CancellationToken token = source.token();
    int early = 0;
    int removed = 0;
    token.onCancel([&] { ++early; });
    const int id = token.onCancel([&] { ++removed; });
    token.removeCallback(id);

    EXPECT_FALSE(token.isCancelled());
    source.cancel();
    source.cancel();
    EXPECT_TRUE(token.isCancelled());
    EXPECT_EQ(early, 1);
    EXPECT_EQ(removed, 0);

    int late = 0;
    token.onCancel([&] { ++late; });
    EXPECT_EQ(late, 1);
}

TEST(CancellationToken, DefaultTokenIsNeverCancelledAndCancelIsSafeAcrossThreads)
{
    EXPECT_FALSE(CancellationToken().isCancelled());

    CancellationSource source;
    std::atomic<int> calls = 0;
    source.token().onCancel([&] { ++calls; });
    std::thread a([&] { source.cancel(); });
    std::thread b([&] { source.cancel(); });
    a.join();
    b.join();
    EXPECT_EQ(calls.load(), 1);
}

} // namespace pelko
