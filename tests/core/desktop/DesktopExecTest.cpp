/*
 * Tests for DesktopExec, which splits an Exec value, already decoded as a desktop-file string,
 * into arguments and refuses invalid lines with a reason. commands then expands field codes
 * against an ExecContext holding the targets, icon, name and file path, returning one argument
 * list per program run. takesTargets and takesSeveralTargets report whether a target code is
 * present and whether it takes a list.
 */
#include "core/desktop/DesktopExec.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Absolute paths become local file URLs and everything else is parsed as a URL, so the file-only
// codes %f and %F can tell local files from remote ones.
QList<QUrl> urls(const QStringList& texts)
{
    QList<QUrl> list;
    for (const QString& t : texts)
        list << (t.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(t) : QUrl(t));
    return list;
}

// Brackets each command and joins its arguments with '|', so a mismatch prints readably and a
// difference in the number of runs shows as well as a difference in arguments.
std::string shown(const std::vector<QStringList>& commands)
{
    std::string s;
    for (const QStringList& c : commands)
        s += "[" + c.join(QStringLiteral("|")).toStdString() + "]";
    return s;
}

// The Exec value as it stands in the file: decoded as a string value first, then quoted apart,
// exactly as the launcher reads it.
TEST(DesktopExec, TurnsExecLinesIntoArgumentLists)
{
    struct Case {
        const char* raw;
        QStringList targets;
        std::vector<QStringList> expected;
        QString icon = QStringLiteral("org.example.App");
    };
    // %f with two files runs the program once per file, and %f or %F drops remote URLs while %U
    // keeps them. %u without a target vanishes, but leaves "--open=" in place. %i becomes "--icon"
    // plus the icon, or nothing when the icon is empty. "%%" becomes "%", a lone "%" stays, and
    // the deprecated codes %d, %D, %n, %N, %v and %m vanish.
    const Case cases[] = {
        {"app", {}, {{"app"}}},
        {"  app   --flag  ", {}, {{"app", "--flag"}}},
        {R"("/opt/My App/bin/app" --x)", {}, {{"/opt/My App/bin/app", "--x"}}},
        {R"(app "two words" "")", {}, {{"app", "two words", ""}}},
        // \\$ in the file is \$ after string decoding, a literal $ after quoting.
        {R"(sh -c "echo \\$HOME")", {}, {{"sh", "-c", "echo $HOME"}}},
        // Four backslashes in the file make one backslash in the argument.
        {R"(app "a\\\\b")", {}, {{"app", R"(a\b)"}}},
        {R"(app "say \\"hi\\"" "\\`x\\`")", {}, {{"app", R"(say "hi")", "`x`"}}},
        {R"(app -- "-rf" --name=x -)", {}, {{"app", "--", "-rf", "--name=x", "-"}}},
        {R"(env A="x y" app)", {}, {{"env", "A=x y", "app"}}},
        {"app 100%% 50% %d %D %n %N %v %m", {}, {{"app", "100%", "50%"}}},
        {"app %f", {"/tmp/a b.txt", "/tmp/c"}, {{"app", "/tmp/a b.txt"}, {"app", "/tmp/c"}}},
        {"app %f", {"https://example.org/x"}, {{"app"}}},
        {"app %F --end", {"/tmp/a", "https://example.org/x", "/tmp/-c"}, {{"app", "/tmp/a", "/tmp/-c", "--end"}}},
        {"app %U", {"/tmp/a", "https://example.org/x?y=1&z"}, {{"app", "/tmp/a", "https://example.org/x?y=1&z"}}},
        {"app %u", {}, {{"app"}}},
        {"app --open=%u", {}, {{"app", "--open="}}},
        {"app --open=%u", {"mailto:a@example.org"}, {{"app", "--open=mailto:a@example.org"}}},
        {"app %i %c %k", {}, {{"app", "--icon", "org.example.App", "My App", "/apps/app.desktop"}}},
        {"app %i %c", {}, {{"app", "My App"}}, QString()},
        {"app --name=%c", {}, {{"app", "--name=My App"}}},
        // Outside quotes a backslash keeps the next character; inside quotes "$" stands for itself.
        {R"(app a\\\\b C:\\\\x\\ y \\%f)", {}, {{"app", R"(a\b)", R"(C:\x y)", "%f"}}},
        {R"(app "$HOME/x" "a$")", {}, {{"app", "$HOME/x", "a$"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        // Decodes string escapes before splitting, in the same order as reading from a file, so
        // the raw literals show the double escaping.
        const auto parsed = DesktopExec::parse(unescapeDesktopValue(QString::fromUtf8(c.raw)));
        ASSERT_TRUE(parsed) << parsed.error.toStdString();
        // The context fields follow the struct's order: targets, icon, name, desktop file path.
        const ExecContext context{urls(c.targets), c.icon, QStringLiteral("My App"), QStringLiteral("/apps/app.desktop")};
        EXPECT_EQ(shown(parsed.value->commands(context)), shown(c.expected));
    }
}

// Unquoted shell-special characters, field codes inside quotes, and more than one target code are
// all refused. The list codes and %i must stand as whole arguments, and the program itself must be
// a plain name.
TEST(DesktopExec, RefusesInvalidLinesWithTheReason)
{
    struct Case {
        const char* raw;
        const char* reason;
    };
    const Case cases[] = {
        {R"(app "unterminated)", "a quote is not closed"},
        {"app foo|bar", "\"|\" must be quoted"},
        {"app ~/file", "\"~\" must be quoted"},
        {"app 'single quoted'", "\"'\" must be quoted"},
        // A lone backslash at the end has nothing to keep.
        {R"(app a\\)", "the line ends in a backslash"},
        {"app a;b", "\";\" must be quoted"},
        {"app $HOME", "\"$\" must be quoted"},
        {R"(app \t)", "a tab must be quoted"},
        {R"(app "%f")", "field code %f inside quotes"},
        {R"(app "`date`")", "\"`\" inside quotes must be escaped"},
        {R"(app "--open=%u")", "field code %u inside quotes"},
        {"app %x", "unknown field code %x"},
        {"app %f %U", "more than one of %f, %F, %u and %U"},
        {"app --files=%F", "%F must be an argument of its own"},
        {"app -%i", "%i must be an argument of its own"},
        {"FOO=bar app", "the program name contains \"=\""},
        {"%k --x", "the program is a field code"},
        {"", "no program"},
        {"   ", "no program"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        const auto parsed = DesktopExec::parse(unescapeDesktopValue(QString::fromUtf8(c.raw)));
        ASSERT_FALSE(parsed);
        // Every reason carries the same "invalid Exec line: " prefix.
        EXPECT_EQ(parsed.error.toStdString(), std::string("invalid Exec line: ") + c.reason);
    }
}

TEST(DesktopExec, SaysWhetherItTakesTargets)
{
    struct Case {
        const char* exec;
        bool takes;
        bool several;
    };
    const Case cases[] = {{"app", false, false}, {"app %f", true, false}, {"app %u", true, false},
                          {"app %F", true, true}, {"app %U", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exec);
        // These lines have no escapes, so they are parsed without decoding first.
        const auto parsed = DesktopExec::parse(QString::fromUtf8(c.exec));
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed.value->takesTargets(), c.takes);
        EXPECT_EQ(parsed.value->takesSeveralTargets(), c.several);
    }
}

} // namespace
} // namespace pelko
