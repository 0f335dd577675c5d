/*
 * Checks that SshConfig::parse, given config text, and SshConfig::readUserConfig, given files in
 * the test HOME's ~/.ssh, turn ssh configuration into SshHost rows of name, optional HostName and
 * optional User. Only concrete names from Host lines become rows, one per name, in the order they
 * first appear. Each row takes the first HostName and User that apply to it in file order, whether
 * from its own blocks, from pattern blocks, from Match all or from lines before any Host. The file
 * tests rebuild ~/.ssh for each case and cover Include globs, home and relative paths, cycles,
 * invalid UTF-8 and nesting depth.
 */
#include "core/dev/SshConfig.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

namespace pelko {

// gtest prints SshHost values in failure messages through this overload. Absent values print as
// "-", e.g. "db (-, -)".
void PrintTo(const SshHost& host, std::ostream* out)
{
    *out << host.name.toStdString() << " (" << host.hostname.value_or("-").toStdString() << ", "
         << host.user.value_or("-").toStdString() << ")";
}

namespace {

// A null pointer leaves that field as nullopt, so host("db") is a row with neither HostName nor
// User.
SshHost host(const char* name, const char* hostname = nullptr, const char* user = nullptr)
{
    return {QString::fromUtf8(name), hostname ? std::optional<QString>(QString::fromUtf8(hostname)) : std::nullopt,
            user ? std::optional<QString>(QString::fromUtf8(user)) : std::nullopt};
}

// "Host box db" gives both names the block's values, and the second User is ignored because the
// first wins. In "Host *.internal !bad gate" only gate is a row. "Match host x" sets nothing here,
// and the later "Host box" adds no second row.
TEST(SshConfig, ListsConcreteHostsWithTheirFirstValues)
{
    const QString text = "# comment\n"
                         "Host box db\n"
                         "  HostName box.example.org\n"
                         "  User ana\n"
                         "  User ignored\n"
                         "Host *.internal !bad gate\n"
                         "  HostName=gate.example\n"
                         "Match host x\n"
                         "  User nobody\n"
                         "Host box\n"
                         "  Port 2222\n";
    const std::vector<SshHost> hosts = SshConfig::parse(text);
    const std::vector<SshHost> expected = {
        {"box", QString("box.example.org"), QString("ana")},
        {"db", QString("box.example.org"), QString("ana")},
        {"gate", QString("gate.example"), std::nullopt},
    };
    EXPECT_EQ(hosts, expected);
    EXPECT_TRUE(SshConfig::parse("").empty());
}

// Blocks that match a host by pattern give it their values where no earlier block did, as ssh
// reads them: the first value met in file order wins, wherever it stands.
TEST(SshConfig, PatternBlocksFillWhatTheHostsOwnBlocksLeaveOpen)
{
    // Each case pairs config text with the full, ordered list of rows it should yield.
    struct Case {
        const char* what;
        const char* text;
        std::vector<SshHost> expected;
    };
    const Case cases[] = {
        {"defaults after the hosts", "Host box\n HostName box.lan\nHost db\nHost *\n User ana\n HostName fallback\n",
         {host("box", "box.lan", "ana"), host("db", "fallback", "ana")}},
        {"defaults before the hosts win over the hosts' own", "Host *\n User root\nHost box\n User ana\n",
         {host("box", nullptr, "root")}},
        {"lines before the first Host line apply to every host", "User early\nHost box\n User late\n",
         {host("box", nullptr, "early")}},
        {"a negated pattern keeps a block away", "Host box db\nHost * !db\n User ana\n",
         {host("box", nullptr, "ana"), host("db")}},
        {"question marks and case", "Host Web1 web22\nHost WEB?\n User ana\n",
         {host("Web1", nullptr, "ana"), host("web22")}},
        {"%h stands for the name", "Host box\nHost *\n HostName %h.example.org\n",
         {host("box", "box.example.org")}},
        {"Match all applies to every host, other Match blocks to none",
         "Host box\nMatch exec true\n User nobody\nMatch all\n User ana\n", {host("box", nullptr, "ana")}},
        {"only patterns: no rows", "Host *\n User ana\nHost *.lan !x\n", {}},
        {"a host named twice is one row", "Host box\nHost db box\n User ana\n",
         {host("box", nullptr, "ana"), host("db", nullptr, "ana")}},
        {"carriage returns and form feeds break lines", "Host box\r\n User ana\fHost db\r HostName d\n",
         {host("box", nullptr, "ana"), host("db", "d")}},
    };
    // SCOPED_TRACE labels any failure with the case's description.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SshConfig::parse(QString::fromUtf8(c.text)), c.expected);
    }
}

// ~/.ssh of the test's own HOME.
struct SshFolder {
    QString path = QDir::homePath() + QStringLiteral("/.ssh");
    // The name is taken relative to ~/.ssh, so "config.d/20-db" lands in a subfolder there.
    void write(const char* name, const char* text) const
    {
        test::writeFile(path + u'/' + QString::fromUtf8(name), QByteArray(text));
    }
};

TEST(SshConfig, FollowsIncludeLines)
{
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> files;
        std::vector<SshHost> expected;
    };
    // The glob is read in name order, so 10-box comes before 20-db even though it is written
    // later. Both come before main because the Include line precedes "Host main".
    const Case cases[] = {
        {"relative to ~/.ssh, globs in name order",
         {{"config", "Include config.d/*\nHost main\n"},
          {"config.d/20-db", "Host db\n HostName db.lan\n"},
          {"config.d/10-box", "Host box\n User ana\n"}},
         {host("box", nullptr, "ana"), host("db", "db.lan"), host("main")}},
        {"from the home folder and absolute", {{"config", "Include ~/.ssh/a\nHost c\n"}, {"a", "Host a\n"}},
         {host("a"), host("c")}},
        {"several files on one line; a missing one is skipped",
         {{"config", "Include missing b a\n"}, {"a", "Host a\n"}, {"b", "Host b\n"}}, {host("b"), host("a")}},
        {"an include inside a Host block applies to that block only",
         {{"config", "Host box db\nHost box\n Include box.conf\nHost *\n User fallback\n"}, {"box.conf", "User ana\n"}},
         {host("box", nullptr, "ana"), host("db", nullptr, "fallback")}},
        {"after Match all the included file's defaults stand where the Include stands",
         {{"config", "Host box\n HostName box.lan\nMatch all\nInclude defaults\nHost db\n"},
          {"defaults", "Host *\n HostName any\n User ana\n"}},
         {host("box", "box.lan", "ana"), host("db", "any", "ana")}},
        {"a file that includes itself is read once", {{"config", "Include config\nHost box\n"}}, {host("box")}},
        {"two files that include each other", {{"config", "Include a\nHost c\n"}, {"a", "Include config\nHost a\n"}},
         {host("a"), host("c")}},
        {"not UTF-8: that file counts as empty", {{"config", "Include bad\nHost c\n"}, {"bad", "Host \xff\xfe\n"}},
         {host("c")}},
    };
    // removeTree clears ~/.ssh before each case, so files left by an earlier case cannot be
    // included. encodeName turns the path into local file-system bytes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SshFolder ssh;
        test::removeTree(QFile::encodeName(ssh.path));
        for (const auto& [name, text] : c.files)
            ssh.write(name, text);
        EXPECT_EQ(SshConfig::readUserConfig(), c.expected);
    }
}

// How deep ssh itself lets Include lines nest.
constexpr int kMaxIncludeDepth = 16;

// Includes that fan out (every file includes every file) end within the limits instead of
// reading without end.
TEST(SshConfig, IncludesThatFanOutStopAtTheLimits)
{
    const SshFolder ssh;
    ssh.write("config", "Include d/*\n");
    for (const char* name : {"d/a", "d/b", "d/c", "d/d", "d/e", "d/f", "d/g"})
        ssh.write(name, "Include d/*\nHost x\n");
    EXPECT_EQ(SshConfig::readUserConfig(), std::vector<SshHost>{host("x")});

    // A chain deeper than the limit keeps its first levels.
    for (int level = 0; level < kMaxIncludeDepth + 4; ++level)
        test::writeFile(ssh.path + QStringLiteral("/chain/%1").arg(level),
                        QStringLiteral("Include chain/%1\nHost level%2\n").arg(level + 1).arg(level).toUtf8());
    // Overwriting config points it at the chain. The d files still exist but nothing includes them
    // any more.
    ssh.write("config", "Include chain/0\n");
    const std::vector<SshHost> hosts = SshConfig::readUserConfig();
    // Each level's Include comes before its Host line, so the deepest level read comes first.
    ASSERT_EQ(hosts.size(), size_t(kMaxIncludeDepth));
    // With a limit of 16, levels 0 to 15 are read out of the 20 written. Level 15's Include is not
    // followed, so level15 is the first row and level0 the last.
    EXPECT_EQ(hosts.front().name, QStringLiteral("level%1").arg(kMaxIncludeDepth - 1));
    EXPECT_EQ(hosts.back().name, QStringLiteral("level0"));
}

} // namespace
} // namespace pelko
