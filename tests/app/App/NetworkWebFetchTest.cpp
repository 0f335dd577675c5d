/*
 * Tests NetworkWebFetch against a local web server. A status and body come back as an answer, and
 * bodies over maxBytes end as tooLarge whether or not their length is declared. Each redirect is
 * put to allowRedirect first. Refused connections, silent servers and empty URLs fail with a
 * reason and status 0. fetchOnce wraps every fetch and checks that its callback runs exactly once
 * and never from inside get().
 */
#include "app/App/NetworkWebFetch.h"

#include "support/EventWait.h"
#include "support/LocalWebServer.h"

#include <gtest/gtest.h>

#include <optional>

namespace pelko {
namespace {

using test::LocalWebServer;

// Runs one fetch to its end and hands back its one reply.
WebFetchReply fetchOnce(WebFetch& fetch, const WebFetchRequest& request)
{
    std::optional<WebFetchReply> reply;
    int calls = 0;
    // The flag is still false during get(), so a callback run synchronously fails the check inside
    // it.
    bool returned = false;
    fetch.get(request, [&](const WebFetchReply& answer) {
        EXPECT_TRUE(returned) << "answered from inside get()";
        ++calls;
        reply = answer;
    });
    returned = true;
    EXPECT_TRUE(test::processEventsUntil([&] { return reply.has_value(); }));
    // A never-true predicate keeps events running for another 50 ms, so a late second callback
    // would be counted.
    test::processEventsUntil([] { return false; }, 50);
    EXPECT_EQ(calls, 1);
    // If no reply came, an empty one is returned, after the wait check above has already failed.
    return reply.value_or(WebFetchReply{});
}

TEST(NetworkWebFetch, AnswersWithStatusAndBodyAndStopsAtTheByteLimit)
{
    LocalWebServer server;
    ASSERT_TRUE(server.listening());
    // The limit is 1000 bytes. /exact is exactly 1000 and passes, /declared-long is 1001, and
    // /undeclared-long sends 300000 bytes with no Content-Length, so it must be cut while it
    // streams.
    const QByteArray exact(1000, 'x');
    server.answer(QStringLiteral("/ok"), {.status = 200, .body = "hello"});
    server.answer(QStringLiteral("/missing"), {.status = 404, .body = "gone"});
    server.answer(QStringLiteral("/exact"), {.status = 200, .body = exact});
    server.answer(QStringLiteral("/declared-long"), {.status = 200, .body = exact + "y"});
    server.answer(QStringLiteral("/undeclared-long"), {.status = 200, .body = QByteArray(300000, 'z'), .declareLength = false});

    struct Case {
        QString path;
        WebFetchReply::Outcome outcome;
        int status;
        QByteArray body;
    };
    const Case cases[] = {
        {QStringLiteral("/ok"), WebFetchReply::Outcome::answered, 200, "hello"},
        // An error status is an answer; the caller decides what it means.
        {QStringLiteral("/missing"), WebFetchReply::Outcome::answered, 404, "gone"},
        {QStringLiteral("/exact"), WebFetchReply::Outcome::answered, 200, exact},
        {QStringLiteral("/declared-long"), WebFetchReply::Outcome::tooLarge, 200, {}},
        {QStringLiteral("/undeclared-long"), WebFetchReply::Outcome::tooLarge, 200, {}},
    };
    NetworkWebFetch fetch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const WebFetchReply reply = fetchOnce(fetch, {.url = server.url(c.path), .maxBytes = 1000});
        EXPECT_EQ(reply.outcome, c.outcome);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.body, c.body);
    }
}

TEST(NetworkWebFetch, AsksBeforeEachRedirect)
{
    struct Case {
        const char* name;
        bool allow;
        WebFetchReply::Outcome outcome;
        QStringList requests;
    };
    // With a refusal the server only ever sees /first, so the redirect is never followed.
    const Case cases[] = {
        {"allowed", true, WebFetchReply::Outcome::answered, {QStringLiteral("/first"), QStringLiteral("/second")}},
        {"refused", false, WebFetchReply::Outcome::failed, {QStringLiteral("/first")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalWebServer fresh;
        fresh.answer(QStringLiteral("/first"), {.status = 302, .headers = {"Location: /second"}});
        fresh.answer(QStringLiteral("/second"), {.status = 200, .body = "arrived"});
        std::vector<std::pair<QUrl, QUrl>> asked;
        NetworkWebFetch fetch;
        const WebFetchReply reply = fetchOnce(fetch, {.url = fresh.url(QStringLiteral("/first")),
                                                      .allowRedirect = [&](const QUrl& from, const QUrl& to) {
                                                          asked.emplace_back(from, to);
                                                          return c.allow;
                                                      }});
        EXPECT_EQ(reply.outcome, c.outcome);
        // Exactly one question is asked. The relative Location /second arrives resolved to a full
        // URL on the same server.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].first, fresh.url(QStringLiteral("/first")));
        EXPECT_EQ(asked[0].second, fresh.url(QStringLiteral("/second")));
        EXPECT_EQ(fresh.requests(), c.requests);
        if (c.allow)
            EXPECT_EQ(reply.body, "arrived");
        else
            EXPECT_FALSE(reply.error.isEmpty());
    }
}

TEST(NetworkWebFetch, FailsWithTheReasonWhenNoAnswerComes)
{
    // The port comes from a server that is destroyed at the end of the block, and a refused
    // connection is expected there.
    quint16 closedPort = 0;
    {
        LocalWebServer gone;
        closedPort = gone.port();
    }
    LocalWebServer silent;
    // The silent server never answers, so that case can end only when the fetch gives up on its
    // own.
    silent.answer(QStringLiteral("/wait"), {.silent = true});

    struct Case {
        const char* name;
        QUrl url;
    };
    const Case cases[] = {
        {"refused connection", QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort))},
        {"silent server", silent.url(QStringLiteral("/wait"))},
        {"not a link", QUrl()},
    };
    NetworkWebFetch fetch(300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WebFetchReply reply = fetchOnce(fetch, {.url = c.url});
        EXPECT_EQ(reply.outcome, WebFetchReply::Outcome::failed);
        // With no HTTP answer at all, the status stays 0.
        EXPECT_EQ(reply.status, 0);
        EXPECT_FALSE(reply.error.isEmpty());
    }
}

} // namespace
} // namespace pelko
