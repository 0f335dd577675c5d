// The process list read from a small /proc of the test's own, and the choice of settings app.
#include "platform/linux/DesktopSettingsPanes.h"
#include "platform/linux/ProcProcessList.h"

#include "support/TestEnvironment.h"
#include "platform/fake/FakeProcessRunner.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace pelko {
namespace {

// A stat line with the fields the list reads: parent (4), session (6), utime (14), stime (15),
// starttime (22).
QByteArray statLine(int pid, const QByteArray& name, int parent, int utime, int stime, int start, int session = 0)
{
    // Fields 1 to 6: pid, name in parentheses, state S, parent, process group 0 and session. The
    // loops pad the fields the list does not read, so utime lands at 14, stime at 15 and starttime
    // at 22. Example: statLine(42, "x", 1, 5, 0, 9) gives "42 (x) S 1 0 0", seven zeros, "5 0",
    // six zeros, then "9 0 0".
    QByteArray line = QByteArray::number(pid) + " (" + name + ") S " + QByteArray::number(parent) + " 0 " +
                      QByteArray::number(session);
    for (int field = 7; field <= 13; ++field)
        line += " 0";
    line += " " + QByteArray::number(utime) + " " + QByteArray::number(stime);
    for (int field = 16; field <= 21; ++field)
        line += " 0";
    // Two padding fields follow starttime.
    line += " " + QByteArray::number(start) + " 0 0\n";
    return line;
}

// A throwaway /proc in a temporary folder, plus a clock the test advances by hand so the interval
// between samples is known.
struct FakeProc {
    test::TempDir dir;
    std::chrono::steady_clock::time_point now{};

    // ticks go into utime with stime 0. In statm, the second field is the resident size in pages.
    void process(int pid, const QByteArray& name, int parent, int ticks, int start, int residentPages, const QByteArray& cmdline)
    {
        const QString folder = dir.path() + "/" + QString::number(pid);
        test::writeFile(folder + "/stat", statLine(pid, name, parent, ticks, 0, start));
        test::writeFile(folder + "/statm", "1000 " + QByteArray::number(residentPages) + " 0 0 0 0 0\n");
        test::writeFile(folder + "/cmdline", cmdline);
    }
};

TEST(ProcProcessList, ReadsNamesParentsMemoryAndCpuBetweenSamples)
{
    FakeProc proc;
    const long tps = sysconf(_SC_CLK_TCK);
    const long page = sysconf(_SC_PAGESIZE);
    // Uptime of 100 s: a process started at 50 s has lived 50 s.
    test::writeFile(proc.dir.path() + "/uptime", "100.00 50.00\n");
    // Started at 50 s after boot with 25 s of CPU: half a core on average.
    proc.process(42, "tricky) name", 1, int(25 * tps), int(50 * tps), 10, QByteArray("/bin/tool\0--flag\0", 17));
    // pid 7 has an empty command line.
    proc.process(7, "init-ish", 0, 0, 0, 1, "");
    // self is not a pid and must not become a row, and 99 cannot be parsed. That leaves two rows,
    // expected in pid order with 7 first.
    test::writeFile(proc.dir.path() + "/self/stat", statLine(1, "self", 0, 0, 0, 0));
    test::writeFile(proc.dir.path() + "/99/stat", "garbage"); // unreadable entries are skipped

    // The clock is injected, so each sample() reads proc.now.
    ProcProcessList list(proc.dir.path(), [&] { return proc.now; });
    ASSERT_TRUE(list.availability());
    std::vector<ProcessInfoRow> rows = list.sample();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 7);
    // A name containing ") " must come back whole, with the fields after it still parsed, giving
    // parent 1.
    EXPECT_EQ(rows[1].name, "tricky) name");
    EXPECT_EQ(rows[1].parent, 1);
    EXPECT_EQ(rows[1].memoryBytes, 10 * page);
    // NUL-separated arguments are joined with spaces; the trailing NUL leaves no trailing space.
    EXPECT_EQ(rows[1].command, "/bin/tool --flag");
    // With no earlier sample, this is 25 s of CPU over 50 s since start, which is 50 %.
    EXPECT_NEAR(rows[1].cpu, 50.0, 0.5);

    // Two seconds later with one more second of CPU: 50 % since the last sample.
    proc.now += std::chrono::seconds(2);
    proc.process(42, "tricky) name", 1, int(26 * tps), int(50 * tps), 10, "");
    rows = list.sample();
    // One more second of CPU over the injected 2 s gives 50 %.
    EXPECT_NEAR(rows[1].cpu, 50.0, 0.5);

    // A reused pid (another start time) is measured from its own start again.
    proc.now += std::chrono::seconds(2);
    // A new start time of 90 s with zero ticks marks a new process, not a successor of the one
    // that had 26 s.
    proc.process(42, "other", 1, 0, int(90 * tps), 1, "");
    rows = list.sample();
    // Exactly zero: the new process has no ticks yet.
    EXPECT_EQ(rows[1].cpu, 0.0);
}

TEST(ProcProcessList, MarksTheSystemAndTheDesktopSessionAsGroupBoundaries)
{
    struct Case {
        int pid;
        const char* name;
        int parent;
        int session;
        bool boundary;
    };
    // Boundaries are pids 1 and 2, the kernel thread under 2, the user's systemd and the desktop
    // session's leader. A shell leading its own session and firefox inside the desktop session are
    // not boundaries.
    const Case cases[] = {
        {1, "systemd", 0, 1, true},
        {2, "kthreadd", 0, 0, true},
        {3, "kworker/0:1", 2, 0, true},
        {900, "systemd", 1, 900, true},         // the user's systemd
        {1000, "gnome-session", 1, 1000, true}, // the desktop session's leader
        {1100, "bash", 1050, 1100, false},      // a terminal's shell leads a session of its own
        {1200, "firefox", 900, 1000, false},
    };
    FakeProc proc;
    for (const Case& c : cases)
        test::writeFile(proc.dir.path() + "/" + QString::number(c.pid) + "/stat",
                        statLine(c.pid, c.name, c.parent, 0, 0, 0, c.session));
    // The third argument names 1000 as the desktop's session.
    ProcProcessList list(proc.dir.path(), [&] { return proc.now; }, 1000);
    const std::vector<ProcessInfoRow> rows = list.sample();
    // One row per case, in the same pid order as the cases.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].groupBoundary, cases[i].boundary) << cases[i].name;
}

TEST(ProcProcessList, UnavailableWithoutAProcFolder)
{
    test::TempDir dir;
    // A folder that does not exist.
    ProcProcessList list(dir.path() + "/missing");
    EXPECT_FALSE(list.availability());
    // Unavailability always carries a reason.
    EXPECT_FALSE(list.availability().reason.isEmpty());
}

TEST(DesktopSettingsPanes, ChoosesTheCurrentDesktopsAppElseTheInstalledOne)
{
    using App = DesktopSettingsPanes::App;
    struct Case {
        const char* desktop;
        bool gnome;
        bool kde;
        App expected;
    };
    // The current desktop's app wins when installed, and a colon-separated desktop list such as
    // "ubuntu:GNOME" counts as GNOME. Otherwise whichever app is installed is chosen, and none
    // when neither is.
    const Case cases[] = {
        {"KDE", true, true, App::kde},
        {"ubuntu:GNOME", true, true, App::gnome},
        {"KDE", true, false, App::gnome},
        {"XFCE", false, true, App::kde},
        {"", false, false, App::none},
    };
    for (const Case& c : cases) {
        // Reports the two known settings programs as installed according to the case's flags, and
        // nothing else.
        const auto installed = [&](const QString& name) {
            return name == "gnome-control-center" ? c.gnome : name == "systemsettings" ? c.kde : false;
        };
        EXPECT_EQ(DesktopSettingsPanes::choose(c.desktop, installed), c.expected) << c.desktop;
    }
}

TEST(DesktopSettingsPanes, PanesOpenThroughTheirSettingsApp)
{
    FakeProcessRunner runner;
    // With App::none nothing is available and no panes are listed.
    DesktopSettingsPanes none(runner, DesktopSettingsPanes::App::none);
    EXPECT_FALSE(none.availability());
    EXPECT_TRUE(none.all().empty());

    DesktopSettingsPanes gnome(runner, DesktopSettingsPanes::App::gnome);
    const std::vector<SettingsPanes::Pane> panes = gnome.all();
    ASSERT_FALSE(panes.empty());
    EXPECT_EQ(panes.front().name, "Wi-Fi");
    // A pane's command starts with the settings program; open() launches that program with the
    // rest as arguments.
    EXPECT_EQ(panes.front().command, (QStringList{"gnome-control-center", "wifi"}));
    for (const SettingsPanes::Pane& pane : panes)
        for (const QString& keyword : pane.keywords)
            EXPECT_EQ(keyword, keyword.toLower()) << pane.name.toStdString();

    gnome.open(panes.front());
    // Opening a pane is one detached launch, recorded by the fake runner rather than started.
    ASSERT_EQ(runner.detachedCalls().size(), 1u);
    EXPECT_EQ(runner.detachedCalls()[0].program, "gnome-control-center");
    EXPECT_EQ(runner.detachedCalls()[0].arguments, QStringList{"wifi"});
}

} // namespace
} // namespace pelko
