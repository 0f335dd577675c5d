// The link shortener against a small HTTP server on 127.0.0.1 that the test runs.
#include "QuickFixture.h"
#include "support/EventWait.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

using namespace pelko;
using namespace pelko::testing;

namespace {

// Answers each request with the reply its path and query pick; a reply may be held back until
// released, or never sent.
class Server : public QObject {
public:
    // Each field reaches the client only through send(), which writes status and body as given.
    // With hold set, read() parks the socket in m_held until release() is called for the same key.
    // With never set, the socket is left open and no reply is ever written, so only the client's
    // own timeout can end the request.
    struct Reply {
        int status = 200;
        QByteArray body;
        bool hold = false; // wait for release()
        bool never = false;
    };

    // Listening on port 0 lets the system pick a free port, which address() reads back. The
    // readyRead and disconnected handlers use the socket as their context, so they go away with
    // the socket after deleteLater.
    Server()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several queued connections, so the loop
            // drains them all.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QUrl address() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort())); }
    // The reply for requests whose long address contains `key`.
    void answer(const QString& key, Reply reply) { m_replies.insert(key, reply); }
    // take() removes the parked socket, so calling release() a second time for the same key does
    // nothing. The reply sent is whatever answer() holds for the key when release() is called, not
    // when the request arrived.
    void release(const QString& key)
    {
        if (QTcpSocket* socket = m_held.take(key))
            send(socket, m_replies.value(key));
    }
    // One entry per request whose headers were complete, in arrival order and including unmatched
    // ones; tests read these to see what the shortener sent.
    QStringList paths;
    QList<QUrlQuery> queries;

private:
    // Bytes pile up per socket until the blank line that ends the headers, and only the request
    // line is used. For "GET /create.php?format=simple&url=... HTTP/1.1", splitting on spaces
    // gives the target as token 1.
    void read(QTcpSocket* socket)
    {
        m_buffers[socket] += socket->readAll();
        if (!m_buffers[socket].contains("\r\n\r\n"))
            return;
        // take() drops the buffer, so any later bytes on the same socket start a fresh request.
        const QByteArray line = m_buffers.take(socket).split('\r').first();
        const QUrl target(QString::fromLatin1(line.split(' ').value(1)));
        paths.append(target.path());
        const QUrlQuery query(target.query());
        queries.append(query);
        // The decoded url value is matched against each key as a substring. QHash order is
        // unspecified, so if two keys both matched one address the chosen reply would be
        // arbitrary; the tests use distinct hosts.
        const QString url = query.queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded);
        for (auto it = m_replies.begin(); it != m_replies.end(); ++it) {
            if (!url.contains(it.key()))
                continue;
            if (it->never)
                return;
            if (it->hold) {
                m_held.insert(it.key(), socket);
                return;
            }
            send(socket, *it);
            return;
        }
        // An address that matches no key gets a 404 whose body follows the service's "Error: "
        // form.
        send(socket, Reply{404, "Error: unknown"});
    }
    // A minimal HTTP/1.1 response: the reason phrase is a fixed placeholder, Content-Length is the
    // body size, and "Connection: close" plus disconnectFromHost() let the client see the end of
    // the reply.
    static void send(QTcpSocket* socket, const Reply& reply)
    {
        socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\nContent-Type: text/plain\r\nContent-Length: "
                      + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, Reply> m_replies;
    QHash<QString, QTcpSocket*> m_held;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

// Runs the event loop until the condition holds or a generous bound passes.
using test::processEventsUntil;

// done is kept apart from value because a default Outcome could equal an expected one; the waits
// need proof that the callback ran.
struct Outcome {
    bool done = false;
    URLShortener::Outcome value;
};

TEST(LinkShortener, RepliesAsTheConventionSays)
{
    Server server;
    server.answer("ok.example", {200, "https://is.gd/AbC12\n"});
    server.answer("refused.example", {200, "Error: Please enter a valid URL to shorten"});
    server.answer("empty.example", {200, "  \n"});
    server.answer("broken.example", {502, "Error: Bad gateway"});
    URLShortener shortener(server.address());

    struct Case {
        QString link;
        URLShortener::Outcome expected;
    };
    const std::vector<Case> cases{
        {"https://ok.example/Path?a=1&b=2", QString("https://is.gd/AbC12")},
        {"https://refused.example/x", URLShortener::Failure{"Please enter a valid URL to shorten"}},
        {"https://empty.example/x", URLShortener::Failure{"the service gave no answer"}},
        {"https://broken.example/x", URLShortener::Failure{"Bad gateway"}},
    };
    // Each case waits for its callback before the next fetch starts, so the newest-request rule
    // never drops an earlier case.
    for (const Case& c : cases) {
        Outcome outcome;
        shortener.fetch(QUrl(c.link), [&outcome](const URLShortener::Outcome& value) {
            outcome.value = value;
            outcome.done = true;
        });
        ASSERT_TRUE(processEventsUntil([&] { return outcome.done; })) << c.link.toStdString();
        EXPECT_EQ(outcome.value, c.expected) << c.link.toStdString();
    }
    // The long address travels whole as the "url" value, after "format=simple".
    ASSERT_FALSE(server.queries.isEmpty());
    // The first recorded request belongs to the ok.example case. The check shows that the
    // address's own "?" and "&" survive encoding inside the url value.
    EXPECT_EQ(server.paths.first(), "/create.php");
    EXPECT_EQ(server.queries.first().queryItems(QUrl::FullyDecoded),
              (QList<std::pair<QString, QString>>{{"format", "simple"}, {"url", "https://ok.example/Path?a=1&b=2"}}));
}

// The action sets the "Shortening…" status at once, before any reply arrives. The later checks run
// after the card appears and cover the clipboard, the card's title and text, and the final status.
TEST(LinkShortener, RowWritesClipboardCardAndStatusOnSuccess)
{
    Server server;
    server.answer("ok.example", {200, "https://is.gd/AbC12"});
    QuickWorld world;
    URLShortener shortener(server.address());
    const ResultItem row = shortener.row(QUrl("https://ok.example/x"), world.env);
    EXPECT_EQ(row.id, "shorten:https://ok.example/x");
    row.action();
    EXPECT_EQ(world.search.desktop.status, "Shortening…");
    ASSERT_TRUE(processEventsUntil([&] { return !world.services.presented.empty(); }));
    EXPECT_EQ(world.search.desktop.copied, "https://is.gd/AbC12");
    EXPECT_EQ(world.services.presented.front(), std::make_pair(QString("Short link"), QString("https://is.gd/AbC12")));
    EXPECT_EQ(world.search.desktop.status, "Copied. Return pastes it.");
    EXPECT_TRUE(world.services.reports.isEmpty());
}

// On failure the report prefixes the service's message with "Could not shorten it: ", and neither
// the clipboard nor a card is touched.
TEST(LinkShortener, FailureReportsAndLeavesTheClipboard)
{
    Server server;
    server.answer("refused.example", {200, "Error: Please enter a valid URL"});
    QuickWorld world;
    URLShortener shortener(server.address());
    shortener.row(QUrl("https://refused.example/x"), world.env).action();
    ASSERT_TRUE(processEventsUntil([&] { return !world.services.reports.isEmpty(); }));
    EXPECT_EQ(world.services.reports, QStringList({"Could not shorten it: Please enter a valid URL"}));
    EXPECT_TRUE(world.search.desktop.copied.isEmpty());
    EXPECT_TRUE(world.services.presented.empty());
}

// The server never answers, so only the shortener's own timeout can complete the fetch. The 60000
// ms bound means that timeout must fire within a minute, and the test asks only for a non-empty
// message, not its wording.
TEST(LinkShortener, ATimeOutIsAFailure)
{
    Server server;
    // Designated initializers spell out never = true, which the brace order used elsewhere would
    // leave at false.
    server.answer("silent.example", {.status = 200, .body = {}, .hold = false, .never = true});
    URLShortener shortener(server.address());
    Outcome outcome;
    shortener.fetch(QUrl("https://silent.example/x"), [&outcome](const URLShortener::Outcome& value) {
        outcome.value = value;
        outcome.done = true;
    });
    ASSERT_TRUE(processEventsUntil([&] { return outcome.done; }, 60000));
    ASSERT_TRUE(std::holds_alternative<URLShortener::Failure>(outcome.value));
    EXPECT_FALSE(std::get<URLShortener::Failure>(outcome.value).message.isEmpty());
}

// The first request is held, the second is answered, and then the first is released. Its late
// reply must be ignored.
TEST(LinkShortener, OnlyTheNewestRequestAnswers)
{
    Server server;
    // The third value is hold, so this request waits for release("first.example").
    server.answer("first.example", {200, "https://is.gd/first", true});
    server.answer("second.example", {200, "https://is.gd/second"});
    QuickWorld world;
    URLShortener shortener(server.address());
    shortener.row(QUrl("https://first.example/x"), world.env).action();
    // Waiting until the server has seen the first request fixes the order, so the second request
    // is certainly the newer one.
    ASSERT_TRUE(processEventsUntil([&] { return server.paths.size() == 1; }));
    shortener.row(QUrl("https://second.example/x"), world.env).action();
    ASSERT_TRUE(processEventsUntil([&] { return !world.services.presented.empty(); }));
    // The older request is answered only now, after the newer one.
    server.release("first.example");
    // Nothing positive signals that the late reply was discarded, so the loop just runs for 500 ms
    // to give it time to arrive and be handled.
    QEventLoop settle;
    QTimer::singleShot(500, &settle, &QEventLoop::quit);
    settle.exec();
    EXPECT_EQ(world.search.desktop.copied, "https://is.gd/second");
    // Exactly one card shows that the released reply produced none.
    ASSERT_EQ(world.services.presented.size(), 1u);
    EXPECT_EQ(world.services.presented.front().second, "https://is.gd/second");
}

} // namespace
