// Whether a composing input method is active, as Fcitx 5 answers over D-Bus: a fake Fcitx on a
// private session bus reports its state and input method; with no framework on the bus nothing
// composes. Which names compose is one table for both frameworks.
#include "platform/linux/DBusInputMethod.h"
#include "support/PrivateBus.h"
#include "support/Requirements.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace pelko {
namespace {

// Fcitx 5's controller object: State() and CurrentInputMethod(), answered on its own thread.
class FakeFcitxController final : public QDBusVirtualObject {
public:
    std::atomic<int> state{1};
    // Read on the service's thread: Mozc when set, else the US layout.
    std::atomic<bool> mozc{false};

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != QLatin1String("org.fcitx.Fcitx.Controller1"))
            return false;
        if (message.member() == QLatin1String("State"))
            return connection.send(message.createReply(QVariantList{state.load()}));
        if (message.member() == QLatin1String("CurrentInputMethod"))
            return connection.send(
                message.createReply(QVariantList{mozc ? QStringLiteral("mozc") : QStringLiteral("keyboard-us")}));
        return false;
    }
};

TEST(InputMethod, ComposesOnlyWithAnInputMethodOtherThanAKeyboardLayout)
{
    struct Case {
        const char* name;
        int state;
        QString fcitxInputMethod;
        bool composes;
    };
    const Case fcitx[] = {
        {"Mozc active", 2, QStringLiteral("mozc"), true},
        {"pinyin active", 2, QStringLiteral("pinyin"), true},
        {"a keyboard layout", 2, QStringLiteral("keyboard-us"), false},
        {"the input method switched off", 1, QStringLiteral("mozc"), false},
        {"closed", 0, QString(), false},
    };
    for (const Case& c : fcitx) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DBusInputMethod::fcitxComposes(c.state, c.fcitxInputMethod), c.composes);
    }
    EXPECT_TRUE(DBusInputMethod::ibusComposes(QStringLiteral("anthy")));
    EXPECT_TRUE(DBusInputMethod::ibusComposes(QStringLiteral("hangul")));
    EXPECT_FALSE(DBusInputMethod::ibusComposes(QStringLiteral("xkb:us::eng")));
    EXPECT_FALSE(DBusInputMethod::ibusComposes(QString()));
}

TEST(InputMethod, AsksFcitxOnTheSessionBus)
{
    test::PrivateBus bus;
    PELKO_REQUIRE(!bus.address.isEmpty(), QStringLiteral("dbus-daemon is not installed or did not start"));
    DBusInputMethod inputMethod;
    EXPECT_FALSE(inputMethod.isComposing()) << "no framework on the bus";

    QThread thread;
    thread.start();
    FakeFcitxController controller;
    controller.moveToThread(&thread);
    QDBusConnection service = QDBusConnection::connectToBus(QString::fromUtf8(bus.address), QStringLiteral("fake-fcitx"));
    ASSERT_TRUE(service.isConnected());
    ASSERT_TRUE(service.registerService(QStringLiteral("org.fcitx.Fcitx5")));
    ASSERT_TRUE(service.registerVirtualObject(QStringLiteral("/controller"), &controller));

    EXPECT_FALSE(inputMethod.isComposing()) << "a keyboard layout";
    controller.state = 2;
    EXPECT_FALSE(inputMethod.isComposing()) << "still a keyboard layout";
    controller.mozc = true;
    EXPECT_TRUE(inputMethod.isComposing());

    service.unregisterObject(QStringLiteral("/controller"));
    service.unregisterService(QStringLiteral("org.fcitx.Fcitx5"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-fcitx"));
    thread.quit();
    thread.wait();
}

} // namespace
} // namespace pelko
