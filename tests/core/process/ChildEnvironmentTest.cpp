/*
 * Checks how a child process's environment is assembled. buildChildEnvironment takes an inherited
 * environment, a home folder, a query, a version and a commands folder. It rebuilds PATH, sets the
 * query, version and commands variables, and passes every other variable through.
 * ScriptRunner::environment is checked to build the same from the running process each time it is
 * called. findInSearchPath is checked to resolve a bare name against a colon-separated search
 * path.
 */
#include "core/process/ScriptRunner.h"
#include "core/util/Paths.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>

namespace pelko {
namespace {

// kPrefix is the PATH head expected for home kHome: three fixed folders, then the home's
// .local/bin and bin, in that order.
const QString kHome = QStringLiteral("/home/ana");
const QString kPrefix = QStringLiteral(
    "/home/linuxbrew/.linuxbrew/bin:/home/linuxbrew/.linuxbrew/sbin:/usr/local/bin:/home/ana/.local/bin:/home/ana/bin");

// Builds the environment a case pretends was inherited, converting each name and value from UTF-8.
ChildEnvironment inherited(std::initializer_list<std::pair<const char*, const char*>> variables)
{
    ChildEnvironment env;
    for (const auto& [name, value] : variables)
        env.set(QString::fromUtf8(name), QString::fromUtf8(value));
    return env;
}

// Strips the four variables buildChildEnvironment writes, so what remains of a built environment
// can be compared with what was inherited.
ChildEnvironment withoutStandardVariables(ChildEnvironment env)
{
    for (const char* name : {"PATH", "PELKO_QUERY", "PELKO_VERSION", "PELKO_COMMANDS_DIR"})
        env.remove(QString::fromLatin1(name));
    return env;
}

TEST(ChildEnvironment, BuildsThePathAndTheFourVariablesFromWhatIsInherited)
{
    struct Case {
        const char* name;
        ChildEnvironment inherited;
        QString query;
        QString version;
        std::map<QString, QString> expected; // variables checked, others pass through
    };
    const QString prefix = kPrefix;
    // First case traced: "/usr/bin" is kept after the prefix, the linuxbrew entry is not repeated
    // because the prefix already holds it, the empty part between "::" is dropped and the second
    // "/usr/bin" is a duplicate, giving prefix + ":/usr/bin". An absent PATH differs from an empty
    // one: only the absent one gets the four system folders appended.
    const Case cases[] = {
        {"duplicates and empty parts are dropped, a prefix entry keeps its place",
         inherited({{"PATH", "/usr/bin:/home/linuxbrew/.linuxbrew/bin::/usr/bin"}}), QString(), QStringLiteral("1.2"),
         {{QStringLiteral("PATH"), prefix + QStringLiteral(":/usr/bin")}, {QStringLiteral("PELKO_VERSION"), QStringLiteral("1.2")}}},
        {"present but empty PATH gives only the prefix", inherited({{"PATH", ""}}), QString(), QStringLiteral("1.2"),
         {{QStringLiteral("PATH"), prefix}}},
        {"absent PATH gives the prefix and the system folders", inherited({}), QString(), QStringLiteral("1.2"),
         {{QStringLiteral("PATH"), prefix + QStringLiteral(":/usr/bin:/bin:/usr/sbin:/sbin")}}},
        {"an inherited query is replaced, also by an empty one", inherited({{"PELKO_QUERY", "old"}, {"PATH", "/bin"}}),
         QString(), QStringLiteral("1.2"), {{QStringLiteral("PELKO_QUERY"), QString()}}},
        {"a build without a version says dev", inherited({{"PELKO_VERSION", "9"}}), QStringLiteral("q"), QString(),
         {{QStringLiteral("PELKO_VERSION"), QStringLiteral("dev")}, {QStringLiteral("PELKO_QUERY"), QStringLiteral("q")}}},
        {"other variables pass through unchanged",
         inherited({{"LANG", "mk_MK.UTF-8"}, {"EMPTY", ""}, {"ODD", "a=b=c\nd"}}), QStringLiteral("q"), QStringLiteral("1"),
         {{QStringLiteral("LANG"), QStringLiteral("mk_MK.UTF-8")}, {QStringLiteral("EMPTY"), QString()},
          {QStringLiteral("ODD"), QStringLiteral("a=b=c\nd")},
          {QStringLiteral("PELKO_COMMANDS_DIR"), QStringLiteral("/cfg/pelko/commands")}}},
    };
    for (const Case& c : cases) {
        // The arguments go in order inherited, home, query, version, commands folder; the commands
        // folder is the same in every case, and the last case checks it arrives as
        // PELKO_COMMANDS_DIR.
        const ChildEnvironment env =
            buildChildEnvironment({c.inherited, kHome, c.query, c.version, QStringLiteral("/cfg/pelko/commands")});
        // Only the variables a case lists are checked here; an expected empty QString asks for the
        // variable to be set to an empty value, as for EMPTY and a replaced PELKO_QUERY.
        for (const auto& [name, value] : c.expected)
            EXPECT_EQ(env.value(name), value) << c.name << ": " << name.toStdString();
        // Nothing is removed, and only the four variables are added.
        EXPECT_EQ(withoutStandardVariables(env), withoutStandardVariables(c.inherited)) << c.name;
    }
}

TEST(ChildEnvironment, StandardEnvironmentIsBuiltFreshFromTheRunningApp)
{
    ::setenv("PELKO_ENV_PROBE", "first", 1);
    // ScriptRunner::environment reads the process environment at each call, so each result shows
    // the probe value set just before that call.
    const ChildEnvironment first = ScriptRunner::environment(QStringLiteral("hello"));
    ::setenv("PELKO_ENV_PROBE", "second", 1);
    // The extras are applied over the standard variables, so PELKO_QUERY from the extras wins over
    // the empty query argument.
    const ChildEnvironment second =
        ScriptRunner::environment(QString(), {{QStringLiteral("TOKEN"), QStringLiteral("x")},
                                              {QStringLiteral("PELKO_QUERY"), QStringLiteral("from extras")}});
    ::unsetenv("PELKO_ENV_PROBE");

    EXPECT_EQ(first.value(QStringLiteral("PELKO_ENV_PROBE")), QStringLiteral("first"));
    EXPECT_EQ(second.value(QStringLiteral("PELKO_ENV_PROBE")), QStringLiteral("second"));
    EXPECT_EQ(first.value(QStringLiteral("PELKO_QUERY")), QStringLiteral("hello"));
    EXPECT_EQ(second.value(QStringLiteral("PELKO_QUERY")), QStringLiteral("from extras"));
    EXPECT_EQ(second.value(QStringLiteral("TOKEN")), QStringLiteral("x"));
    EXPECT_EQ(first.value(QStringLiteral("PELKO_COMMANDS_DIR")), Paths::current().commands);
    // PELKO_VERSION is a build-time macro; when it is empty the child must see "dev", matching
    // buildChildEnvironment.
    EXPECT_EQ(first.value(QStringLiteral("PELKO_VERSION")),
              QStringLiteral(PELKO_VERSION).isEmpty() ? QStringLiteral("dev") : QStringLiteral(PELKO_VERSION));
    // Only the head is checked, since the rest comes from the PATH of the machine running the
    // test; homeFolder() takes the place of kHome here.
    EXPECT_TRUE(first.value(QStringLiteral("PATH"))->startsWith(
        QStringLiteral("/home/linuxbrew/.linuxbrew/bin:/home/linuxbrew/.linuxbrew/sbin:/usr/local/bin:") + homeFolder() +
        QStringLiteral("/.local/bin:") + homeFolder() + QStringLiteral("/bin:")));
}

TEST(ChildEnvironment, SearchPathLookupFindsOnlyExecutableFiles)
{
    test::TempDir dir;
    test::writeFile(dir.file(QStringLiteral("a/tool")), "#!/bin/sh\n");
    test::writeFile(dir.file(QStringLiteral("b/tool")), "#!/bin/sh\n");
    // b/tool gets read and execute permission for its owner only; a/tool keeps the permissions
    // writeFile gives it, and c/tool is a folder.
    QFile::setPermissions(dir.file(QStringLiteral("b/tool")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QDir().mkpath(dir.file(QStringLiteral("c/tool")));
    // The search path begins with a relative entry and lists a and c before b.
    const QString path = QStringLiteral("relative:") + dir.file(QStringLiteral("a")) + QLatin1Char(':') +
                         dir.file(QStringLiteral("c")) + QLatin1Char(':') + dir.file(QStringLiteral("b"));

    // The file in b is returned although b comes last, so the relative entry, the file in a and
    // the folder in c are all passed over.
    EXPECT_EQ(findInSearchPath(QStringLiteral("tool"), path), dir.file(QStringLiteral("b/tool")));
    EXPECT_EQ(findInSearchPath(QStringLiteral("missing"), path), QString());
    EXPECT_EQ(findInSearchPath(QStringLiteral("b/tool"), path), QString());
}

} // namespace
} // namespace pelko
