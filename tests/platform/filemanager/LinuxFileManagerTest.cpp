// The file manager over D-Bus, against a FileManager1 service of our own on a private bus. This
// folder is its own test program, so that the session bus it sets up is the first one Qt sees.
#include "platform/linux/LinuxFileManager.h"
#include "platform/linux/LinuxSessionBus.h"

#include "support/EventWait.h"
#include "support/PrivateBus.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace pelko {
namespace {

// kService serves twice: as the interface name that handleMessage checks, and as the bus name the
// fake registers later.
const QString kService = QStringLiteral("org.freedesktop.FileManager1");
const QString kPath = QStringLiteral("/org/freedesktop/FileManager1");

// Records every call; answers with an error while `refuse` is set.
class FakeFileManager1 final : public QDBusVirtualObject {
public:
    // One recorded call. The first argument is read as a string list (the URIs) and the second as
    // a string (the startup id). QList::value gives an empty value for a missing argument, so
    // short calls still record.
    struct Call {
        QString member;
        QStringList uris;
        QString startupId;
    };
    std::vector<Call> calls;
    bool refuse = false;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // Returning false leaves messages for other interfaces to the connection instead of
        // recording them.
        if (message.interface() != kService)
            return false;
        const QList<QVariant> args = message.arguments();
        calls.push_back(Call{message.member(), args.value(0).toStringList(), args.value(1).toString()});
        // Each accepted call gets exactly one answer, an AccessDenied error or an empty reply, so
        // the caller's pending call ends promptly.
        connection.send(refuse ? message.createErrorReply(QDBusError::AccessDenied, QStringLiteral("no"))
                               : message.createReply());
        return true;
    }
};

// The bytes on disk a file URI names.
QByteArray pathOf(const QString& uri)
{
    EXPECT_TRUE(uri.startsWith(QLatin1String("file:///"))) << uri.toStdString();
    return QByteArray::fromPercentEncoding(uri.mid(7).toLatin1());
}

TEST(LinuxFileManager, ShowsItemsAndFoldersThroughFileManager1)
{
    test::PrivateBus bus;
    PELKO_REQUIRE(!bus.address.isEmpty(), QStringLiteral("dbus-daemon is not installed or did not start"));
    LinuxSessionBus sessionBus;
    ASSERT_TRUE(sessionBus.availability());
    LinuxFileManager manager(sessionBus);

    // Starts one request and pumps the event loop for up to 15 s until the callback fires. A
    // missing answer yields true, so an EXPECT_FALSE on it also fails instead of passing by
    // default.
    const auto ask = [&](bool items, const QStringList& paths) {
        std::optional<bool> shown;
        if (items)
            manager.showItems(paths, [&](bool ok) { shown = ok; });
        else
            manager.showFolders(paths, [&](bool ok) { shown = ok; });
        EXPECT_TRUE(test::processEventsUntil([&] { return shown.has_value(); }, 15000));
        return shown.value_or(true);
    };

    // Nobody owns the name yet: not shown, so the caller falls back to the opener.
    EXPECT_FALSE(ask(true, {QStringLiteral("/tmp/a.txt")}));

    FakeFileManager1 fake;
    // A second, named connection to the private bus plays the service owner. Its name lets
    // disconnectFromBus close it at the end.
    QDBusConnection service = QDBusConnection::connectToBus(QString::fromLatin1(bus.address), QStringLiteral("fake-file-manager"));
    // The object is registered before the name is claimed, so calls reach the fake as soon as the
    // name is owned.
    ASSERT_TRUE(service.registerVirtualObject(kPath, &fake));
    ASSERT_TRUE(service.registerService(kService));

    struct Case {
        const char* name;
        QStringList paths;
    };
    const std::vector<Case> cases = {
        {"plain", {QStringLiteral("/home/me/report.pdf")}},
        {"spaces and quotes", {QStringLiteral("/home/me/my \"quoted\" 'file' #1?.txt")}},
        {"newline and leading dash", {QStringLiteral("/home/me/-rf\nnext line"), QStringLiteral("/home/me/--help")}},
        {"not ASCII", {QStringLiteral("/home/me/Überblick 日本 %20.md")}},
        {"not UTF-8 on disk", {QFile::decodeName(QByteArray("/home/me/bad-\xff\xfe.bin"))}},
        {"dots folded", {QStringLiteral("/home/me/./docs/../notes.txt")}},
    };
    for (const Case& c : cases) {
        for (const bool items : {true, false}) {
            fake.calls.clear();
            EXPECT_TRUE(ask(items, c.paths)) << c.name;
            ASSERT_EQ(fake.calls.size(), 1u) << c.name;
            const FakeFileManager1::Call& call = fake.calls.front();
            EXPECT_EQ(call.member, items ? QStringLiteral("ShowItems") : QStringLiteral("ShowFolders")) << c.name;
            EXPECT_EQ(call.startupId, QString()) << c.name;
            ASSERT_EQ(call.uris.size(), c.paths.size()) << c.name;
            for (qsizetype i = 0; i < c.paths.size(); ++i) {
                // The expected bytes are the cleaned path in local encoding. For example,
                // "/home/me/./docs/../notes.txt" becomes "/home/me/notes.txt".
                EXPECT_EQ(pathOf(call.uris[i]), QFile::encodeName(QDir::cleanPath(c.paths[i]))) << c.name;
                // Every URI character must be printable ASCII, so spaces, quotes, newlines,
                // non-ASCII text and undecodable bytes must all arrive percent-encoded.
                for (const QChar ch : call.uris[i])
                    EXPECT_TRUE(ch.unicode() > 0x20 && ch.unicode() < 0x7f) << c.name;
            }
        }
    }

    // A file manager that refuses: not shown.
    fake.refuse = true;
    EXPECT_FALSE(ask(true, {QStringLiteral("/home/me/a")}));
    fake.refuse = false;

    // Nothing to show makes no call.
    fake.calls.clear();
    EXPECT_FALSE(ask(false, {}));
    EXPECT_TRUE(fake.calls.empty());

    // The selection has no interface on Linux.
    EXPECT_FALSE(manager.selectionAvailability());
    std::optional<FileManager::Selection> selection;
    manager.readSelection([&](const FileManager::Selection& s) { selection = s; });
    ASSERT_TRUE(test::processEventsUntil([&] { return selection.has_value(); }, 30000));
    EXPECT_FALSE(selection->paths.has_value());
    EXPECT_EQ(selection->error, QStringLiteral("The file manager's selection is not available on this system."));

    QDBusConnection::disconnectFromBus(QStringLiteral("fake-file-manager"));
}

} // namespace
} // namespace pelko
