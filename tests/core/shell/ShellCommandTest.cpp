/*
 * Tests ShellCommand. parse() turns typed text that starts with > or $ into a command line,
 * quoted() quotes text for a POSIX shell, and terminalLine() builds one line that changes into a
 * folder and runs a command. Quoting and terminalLine are checked by running the result through
 * /bin/sh and comparing what it prints.
 */
#include "core/commands/ShellCommand.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace pelko {

namespace {

// What /bin/sh prints for `printf %s <word>`: the word as the shell reads it back.
QString echoedBySh(const QString& script)
{
    // Runs the script with sh -c and returns its stdout decoded as UTF-8. The exit status is not
    // checked, so callers compare only the output.
    QProcess sh;
    sh.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    sh.waitForFinished(10'000);
    return QString::fromUtf8(sh.readAllStandardOutput());
}

} // namespace

TEST(ShellCommand, ParsesOnlyTextsThatStartWithAPrefix)
{
    struct Case {
        const char* typed;
        std::optional<QString> line;
    };
    // Outer white space is trimmed and the prefix removed. After $, a single word that starts with
    // a letter and has no space after it is a variable, so "$HOME" gives nullopt while "$ HOME"
    // and "$echo hi" give commands. A prefix followed only by white space also gives nullopt.
    const Case cases[] = {
        {"> ls -la", QString("ls -la")},
        {"$ls -la", QString("ls -la")},
        {"$HOME", std::nullopt},
        {"$ HOME", QString("HOME")},
        {">", std::nullopt},
        {"$", std::nullopt},
        {">    ", std::nullopt},
        {"$ \t ", std::nullopt},
        {"   >   ls   ", QString("ls")},
        {"\t$ ls -la\t", QString("ls -la")},
        {"$\tls", std::nullopt},              // "$" then one word that starts with a letter
        {"$HOME/bin", std::nullopt},          // the same rule: no space after the word
        {"$echo hi", QString("echo hi")},     // a space, so it is a command
        {"$1 two", QString("1 two")},
        {"$./run", QString("./run")},         // not a letter first
        {">> out", QString("> out")},
        {"> ls\n", QString("ls\n")},          // line breaks are kept
        {"> a\nb", QString("a\nb")},
        {"> -rf", QString("-rf")},
        {"ls > out", std::nullopt},
        {"", std::nullopt},
        {"echo $HOME", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShellCommand::parse(QString::fromUtf8(c.typed)), c.line) << c.typed;

    const QString longLine(10'000, QLatin1Char('x'));
    // A 10,000-character line comes back whole.
    EXPECT_EQ(ShellCommand::parse("> " + longLine), longLine);
}

TEST(ShellCommand, QuotesLikeShlexAndRoundTripsThroughSh)
{
    struct Case {
        QString text;
        QString shlexQuote; // Python's shlex.quote of the text
    };
    // The text is wrapped in single quotes, and each ' inside becomes '"'"': close the quote, a
    // double-quoted quote, reopen.
    const Case cases[] = {
        {"it's", R"('it'"'"'s')"},
        {"a b", "'a b'"},
        {"$(touch x)", "'$(touch x)'"},
        {R"(back\slash "dq")", R"('back\slash "dq"')"},
        {"new\nline", "'new\nline'"},
        {"'", R"(''"'"'')"},
        {"/home/ana/My Project's", R"('/home/ana/My Project'"'"'s')"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShellCommand::quoted(c.text), c.shlexQuote) << c.text.toStdString();
        // printf %s prints its argument with no added newline, so the output of sh must equal the
        // original text exactly.
        EXPECT_EQ(echoedBySh("printf %s " + ShellCommand::quoted(c.text)), c.text) << c.text.toStdString();
    }
    // Further round trips: an empty string, a leading dash, non-ASCII letters with a tab, and
    // 10,000 single quotes.
    for (const QString& text : {QString(), QString("-n"), QString("ü € \t tab"), QString(10'000, QLatin1Char('\''))})
        EXPECT_EQ(echoedBySh("printf %s " + ShellCommand::quoted(text)), text) << text.left(20).toStdString();
}

TEST(ShellCommand, TerminalLineRunsTheLineInTheFolderAsTyped)
{
    test::TempDir root;
    for (const QString& name : {QString("plain"), QString("-dash"), QString("with space"), QString("it's \"here\""),
                                QString("new\nline")}) {
        const QString folder = root.file(name);
        ASSERT_TRUE(QDir().mkpath(folder));
        // The line uses $PWD, a quoted quote and a command substitution. It must reach the shell
        // unquoted so that these are expanded in the folder.
        const QString line = R"x(printf '%s|' "$PWD" 'it'"'"'s' "$(echo sub)")x";
        const QString terminal = ShellCommand::terminalLine(folder, "/bin/sh", line);
        // The line begins with cd -- and the quoted folder, so a folder named -dash is not read as
        // an option.
        EXPECT_TRUE(terminal.startsWith("cd -- '")) << terminal.toStdString();
        // The output folder|it's|sub| shows that the cd took effect and the line ran as typed.
        EXPECT_EQ(echoedBySh(terminal), folder + "|it's|sub|") << name.toStdString();
    }
}

} // namespace pelko
