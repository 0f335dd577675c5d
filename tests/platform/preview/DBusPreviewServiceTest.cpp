// The desktop's file previewer over D-Bus, against a previewer of our own on a private bus. This
// folder is its own test program, so that the session bus it sets up is the first one Qt sees.
#include "platform/linux/DBusPreviewService.h"
#include "platform/linux/LinuxSessionBus.h"

#include "support/EventWait.h"
#include "support/PrivateBus.h"
#include "support/Requirements.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace pelko {
namespace {

const QString kService = QStringLiteral("org.gnome.NautilusPreviewer");
const QString kPath = QStringLiteral("/org/gnome/NautilusPreviewer");
const QString kInterface2 = QStringLiteral("org.gnome.NautilusPreviewer2");

// Records every call to the previewer's interface; answers ShowFile with an error while
// `refuse` is set.
class FakePreviewer final : public QDBusVirtualObject {
public:
    struct Call {
        QString member;
        QList<QVariant> arguments;
    };
    std::vector<Call> calls;
    bool refuse = false;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != kService)
            return false;
        calls.push_back(Call{message.member(), message.arguments()});
        const bool fail = refuse && message.member() == QLatin1String("ShowFile");
        connection.send(fail ? message.createErrorReply(QDBusError::Failed, QStringLiteral("cannot show"))
                             : message.createReply());
        return true;
    }
};

// One bus for the whole program: Qt's session connection, once made, stays with the first bus.
class DBusPreviewServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_bus = std::make_unique<test::PrivateBus>(); }
    static void TearDownTestSuite() { s_bus.reset(); }

    void SetUp() override
    {
        PELKO_REQUIRE(!s_bus->address.isEmpty(), QStringLiteral("dbus-daemon is not installed or did not start"));
        ::setenv("DBUS_SESSION_BUS_ADDRESS", s_bus->address.constData(), 1);
        previewer.onVisibleChanged = [this](bool visible) { visibility.push_back(visible); };
        previewer.onStep = [this](int step) { steps.push_back(step); };
    }
    void TearDown() override { QDBusConnection::disconnectFromBus(QStringLiteral("fake-previewer")); }

    // Serves the fake previewer under the previewer's name.
    QDBusConnection serve()
    {
        QDBusConnection service = QDBusConnection::connectToBus(QString::fromLatin1(s_bus->address), QStringLiteral("fake-previewer"));
        EXPECT_TRUE(service.registerVirtualObject(kPath, &fake));
        EXPECT_TRUE(service.registerService(kService));
        return service;
    }
    bool waitForCalls(size_t n)
    {
        return test::processEventsUntil([&] { return fake.calls.size() >= n; }, 15000);
    }

    static inline std::unique_ptr<test::PrivateBus> s_bus;
    LinuxSessionBus sessionBus;
    DBusPreviewService previewer{sessionBus};
    FakePreviewer fake;
    std::vector<bool> visibility;
    std::vector<int> steps;
};

TEST_F(DBusPreviewServiceTest, ShowsAndClosesFilesThroughThePreviewer)
{
    EXPECT_FALSE(previewer.isAvailable()) << "nobody owns the name and nothing can be activated";
    // Still not once the bus has answered; then the previewer appears, and the name's watch
    // tells without asking the bus again.
    test::processEventsUntil([] { return false; }, 300);
    EXPECT_FALSE(previewer.isAvailable());
    serve();
    ASSERT_TRUE(test::processEventsUntil([&] { return previewer.isAvailable(); }, 15000));

    const QString path = QStringLiteral("/home/me/Überblick #1 100%.pdf");
    previewer.show(path, 0x2a00007);
    ASSERT_TRUE(waitForCalls(1));
    EXPECT_EQ(fake.calls[0].member, QStringLiteral("ShowFile"));
    ASSERT_EQ(fake.calls[0].arguments.size(), 3);
    const QString uri = fake.calls[0].arguments[0].toString();
    EXPECT_EQ(QUrl(uri).toLocalFile(), path);
    for (const QChar ch : uri)
        EXPECT_TRUE(ch.unicode() > 0x20 && ch.unicode() < 0x7f) << uri.toStdString();
    EXPECT_EQ(fake.calls[0].arguments[1].toInt(), 0x2a00007);
    EXPECT_EQ(fake.calls[0].arguments[2].toBool(), false);
    EXPECT_TRUE(previewer.isVisible());

    // Another file replaces the first without a second "opened".
    previewer.show(QStringLiteral("/tmp/b.png"), 0);
    ASSERT_TRUE(waitForCalls(2));
    EXPECT_EQ(fake.calls[1].member, QStringLiteral("ShowFile"));
    EXPECT_TRUE(previewer.isVisible());

    previewer.close();
    ASSERT_TRUE(waitForCalls(3));
    EXPECT_EQ(fake.calls[2].member, QStringLiteral("Close"));
    EXPECT_FALSE(previewer.isVisible());
    EXPECT_EQ(visibility, (std::vector<bool>{true, false}));

    // Closing what is not open sends nothing.
    previewer.close();
    test::processEventsUntil([] { return false; }, 300);
    EXPECT_EQ(fake.calls.size(), 3u);
}

TEST_F(DBusPreviewServiceTest, FollowsThePreviewersVisibilityAndArrowKeys)
{
    QDBusConnection service = serve();
    previewer.show(QStringLiteral("/tmp/a.txt"), 0);
    ASSERT_TRUE(waitForCalls(1));

    const auto emitSignal = [&](const QString& interface, const QString& member, const QList<QVariant>& arguments) {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, interface, member);
        signal.setArguments(arguments);
        ASSERT_TRUE(service.send(signal));
    };
    struct Case {
        uint direction;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {2, {-1}},  // up
        {3, {+1}},  // down
        {0, {}},    // forward: not a list step
        {99, {}},
    };
    for (const Case& c : cases) {
        steps.clear();
        emitSignal(kInterface2, QStringLiteral("SelectionEvent"), {QVariant::fromValue(c.direction)});
        if (c.steps.empty()) {
            // A marker event after it shows that it was delivered and ignored.
            emitSignal(kInterface2, QStringLiteral("SelectionEvent"), {QVariant::fromValue(3u)});
            ASSERT_TRUE(test::processEventsUntil([&] { return !steps.empty(); }, 15000)) << c.direction;
            EXPECT_EQ(steps, (std::vector<int>{+1})) << c.direction;
        } else {
            ASSERT_TRUE(test::processEventsUntil([&] { return !steps.empty(); }, 15000)) << c.direction;
            EXPECT_EQ(steps, c.steps) << c.direction;
        }
    }

    // The user closed the preview window: the palette hears of it.
    const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
    emitSignal(properties, QStringLiteral("PropertiesChanged"),
               {QStringLiteral("org.gnome.NautilusPreviewer2"), QVariantMap{{QStringLiteral("Visible"), false}}, QStringList()});
    ASSERT_TRUE(test::processEventsUntil([&] { return !previewer.isVisible(); }, 15000));
    EXPECT_EQ(visibility, (std::vector<bool>{true, false}));
    // A change of another interface, or of another property, is not about visibility.
    emitSignal(properties, QStringLiteral("PropertiesChanged"),
               {QStringLiteral("org.example.Other"), QVariantMap{{QStringLiteral("Visible"), true}}, QStringList()});
    emitSignal(properties, QStringLiteral("PropertiesChanged"),
               {kInterface2, QVariantMap{{QStringLiteral("Title"), QStringLiteral("x")}}, QStringList()});
    emitSignal(properties, QStringLiteral("PropertiesChanged"),
               {kInterface2, QVariantMap{{QStringLiteral("Visible"), true}}, QStringList()});
    ASSERT_TRUE(test::processEventsUntil([&] { return previewer.isVisible(); }, 15000));
    EXPECT_EQ(visibility, (std::vector<bool>{true, false, true}));
}

TEST_F(DBusPreviewServiceTest, APreviewerThatFailsOrIsGoneLeavesNothingShown)
{
    serve();
    fake.refuse = true;
    previewer.show(QStringLiteral("/tmp/a.txt"), 0);
    ASSERT_TRUE(test::processEventsUntil([&] { return visibility.size() == 2; }, 15000));
    EXPECT_EQ(visibility, (std::vector<bool>{true, false}));
    EXPECT_FALSE(previewer.isVisible());

    fake.refuse = false;
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-previewer"));
    ASSERT_TRUE(test::processEventsUntil([&] { return !previewer.isAvailable(); }, 15000));
    previewer.show(QStringLiteral("/tmp/a.txt"), 0);
    ASSERT_TRUE(test::processEventsUntil([&] { return visibility.size() == 4; }, 15000));
    EXPECT_FALSE(previewer.isVisible());
}

} // namespace
} // namespace pelko
