// The built pelko program expanding snippet keywords typed into another app, on a private X
// server with a window manager: xdotool types into a zenity text field, the keyword turns into
// the snippet's text there, the earlier clipboard comes back with all its targets, the history
// lists neither, and no expansion happens with Ctrl or Alt on the last key or while another
// client holds the keyboard grab.
#include "core/snippets/SnippetExpander.h"
#include "core/util/Clock.h"
#include "support/DesktopDriver.h"
#include "support/PelkoBinary.h"
#include "support/Requirements.h"
#include "support/SelectionOwner.h"
#include "support/SourceTree.h"
#include "support/TestEnvironment.h"
#include "support/XServer.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace pelko {
namespace {

constexpr int kWaitMs = 30000;

std::optional<QString> xdotool(const QStringList& arguments)
{
    return test::toolOutput(QStringLiteral("xdotool"), arguments);
}

std::optional<QString> clipboardTarget(const QString& target)
{
    return test::toolOutput(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                                      QStringLiteral("clipboard"), QStringLiteral("-t"), target});
}

// A pelko on the private X server with no desktop entries and its first-launch hint seen.
QProcessEnvironment expansionEnvironment(const QString& dataDirs)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_DIRS"), dataDirs);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("GTK_A11Y"), QStringLiteral("none"));
    env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    return env;
}

// A zenity text field that has the focus; what it holds is printed when Return closes it.
class TextField {
public:
    explicit TextField(const QProcessEnvironment& env)
    {
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral("zenity"), {QStringLiteral("--entry"), QStringLiteral("--title=Expansion target"),
                                                    QStringLiteral("--text=Type here")});
        if (!m_process.waitForStarted(kWaitMs))
            return;
        std::optional<QString> window;
        if (!test::eventually([&] {
                window = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                  QStringLiteral("^Expansion target$")});
                return window && !window->isEmpty();
            }))
            return;
        m_window = window->section(u'\n', 0, 0);
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_window});
        if (!test::eventually([&] { return xdotool({QStringLiteral("getactivewindow")}) == m_window; }))
            m_window.clear();
        // The field takes keys a moment after its window is active.
        QThread::msleep(500);
    }
    ~TextField() { test::endProgram(m_process); }

    bool hasFocus() const { return !m_window.isEmpty(); }
    void type(const QString& text) { xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"), text}); }
    void key(const QString& combination) { xdotool({QStringLiteral("key"), combination}); }
    // Presses Return and gives what the field held.
    QString finish()
    {
        key(QStringLiteral("Return"));
        if (!m_process.waitForFinished(kWaitMs))
            return QStringLiteral("(zenity did not close)");
        return QString::fromUtf8(m_process.readAllStandardOutput()).trimmed();
    }

private:
    QProcess m_process;
    QString m_window;
};

struct RunningPelko {
    test::XServer x{test::XServer::Options{.windowManager = true}};
    test::TempDir empty;
    QProcessEnvironment env = expansionEnvironment(empty.path());
    QProcess pelko;
    QByteArray log;

    bool start()
    {
        if (!x.isRunning() || !test::markFirstLaunchHintSeen(env))
            return false;
        log = test::startUntilStarted(pelko, env);
        return log.contains(test::startedLine());
    }
    ~RunningPelko() { test::endProgram(pelko); }
    std::string output() { return (log += pelko.readAllStandardError()).toStdString(); }
};

// Each test runs its own pelko on its own X server.
class TextExpansionOnX11 : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(test::pelkoBinary()).isExecutable());
        PELKO_REQUIRE_TOOL("zenity");
        PELKO_REQUIRE_TOOL("xdotool");
        PELKO_REQUIRE_TOOL("xclip");
        running = std::make_unique<RunningPelko>();
        PELKO_REQUIRE(running->x.isRunning(), running->x.problem());
        ASSERT_TRUE(running->start()) << running->output();
    }

    std::unique_ptr<RunningPelko> running;
};

TEST_F(TextExpansionOnX11, AKeywordTypedInAnotherAppBecomesTheSnippetAndTheClipboardComesBack)
{

    // An earlier copy with two targets, recorded by the history.
    test::SelectionOwner earlier({{QStringLiteral("UTF8_STRING"), "earlier copy"},
                                  {QStringLiteral("text/html"), "<b>earlier copy</b>"}},
                                 true);
    QStringList rows;
    ASSERT_TRUE(test::eventually([&] {
        rows = test::printedRows({QStringLiteral("--mode"), QStringLiteral("clipboard")});
        return rows.size() == 1 && rows.front().startsWith(QStringLiteral("earlier copy"));
    })) << rows.join(u'\n').toStdString();

    {
        TextField field(running->env);
        ASSERT_TRUE(field.hasFocus()) << "the text field did not take the focus";
        field.type(QStringLiteral("I ;shrug"));
        // The restore: Pelko serves the earlier targets again.
        std::optional<QString> html;
        EXPECT_TRUE(test::eventually([&] {
            html = clipboardTarget(QStringLiteral("text/html"));
            return html == QStringLiteral("<b>earlier copy</b>") && earlier.served() > 0 &&
                   clipboardTarget(QStringLiteral("TARGETS")).value_or(QString()).contains(QStringLiteral("UTF8_STRING"));
        })) << html.value_or(QStringLiteral("(nothing)")).toStdString();
        EXPECT_EQ(clipboardTarget(QStringLiteral("UTF8_STRING")), QStringLiteral("earlier copy"));
        EXPECT_EQ(field.finish(), QStringLiteral("I ¯\\_(ツ)_/¯")) << running->output();
    }
    // Today's date, typed where ";today" was.
    {
        TextField field(running->env);
        ASSERT_TRUE(field.hasFocus());
        field.type(QStringLiteral(";today"));
        QThread::msleep(1500);
        SystemClock clock;
        EXPECT_EQ(field.finish(), SnippetExpander::expand(QStringLiteral("{date}"), std::nullopt, clock).text);
    }
    // The history lists neither the expansions nor the restores.
    QThread::msleep(1000);
    rows = test::printedRows({QStringLiteral("--mode"), QStringLiteral("clipboard")});
    ASSERT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
    EXPECT_TRUE(rows.front().startsWith(QStringLiteral("earlier copy")));
}

TEST_F(TextExpansionOnX11, NoExpansionWithCtrlOrAltOnTheLastKeyOrWhileAnotherClientHoldsTheKeyboard)
{
    test::SelectionOwner earlier({{QStringLiteral("UTF8_STRING"), "kept"}}, true);

    for (const char* last : {"ctrl+g", "alt+g"}) {
        SCOPED_TRACE(last);
        TextField field(running->env);
        ASSERT_TRUE(field.hasFocus());
        field.type(QStringLiteral(";shru"));
        field.key(QString::fromLatin1(last));
        QThread::msleep(1000);
        EXPECT_FALSE(field.finish().contains(QStringLiteral("ツ")));
        EXPECT_EQ(clipboardTarget(QStringLiteral("UTF8_STRING")), QStringLiteral("kept"));
    }

    // A client holding the keyboard (as a password prompt does): the keys reach it, and Pelko
    // types nothing and leaves the clipboard alone.
    {
        TextField field(running->env);
        ASSERT_TRUE(field.hasFocus());
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_grab_keyboard_reply_t* grab = xcb_grab_keyboard_reply(
            c, xcb_grab_keyboard(c, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
        ASSERT_TRUE(grab && grab->status == XCB_GRAB_STATUS_SUCCESS);
        std::free(grab);
        field.type(QStringLiteral(";shrug"));
        QThread::msleep(1500);
        const int ownerBefore = earlier.served();
        EXPECT_EQ(clipboardTarget(QStringLiteral("UTF8_STRING")), QStringLiteral("kept"));
        // It counts an answer just after sending it.
        EXPECT_TRUE(test::eventually([&] { return earlier.served() > ownerBefore; }))
            << "the earlier owner no longer owns the clipboard";
        xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
        xcb_flush(c);
        xcb_disconnect(c);
        EXPECT_FALSE(field.finish().contains(QStringLiteral("ツ")));
    }
}

} // namespace
} // namespace pelko
