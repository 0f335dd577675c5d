/*
 * Tests how ProjectLaunch and FileTransforms turn a chosen editor or terminal into DetachedRequest
 * values: a program, its arguments, a working directory and, for terminals, an environment.
 * Editors come from a desktop entry's Exec line or from an executable file, and the folder must
 * arrive as exactly one argument, checked with a name full of spaces, quotes, shell characters, a
 * dash and a newline. Terminals are picked from preferences with fallbacks decided by an injected
 * `installed` predicate, so no real program needs to exist. A missing or unusable choice yields
 * nullopt rather than a request.
 */
#include "app/Files/ProjectLaunch.h"

#include "app/Files/FileTransforms.h"
#include "core/files/ProjectWorkspace.h"
#include "core/prefs/Preferences.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using test::TempDir;
using test::writeFile;

// A folder name that a shell line would split, unquote or read as an option.
const QString kAwkwardFolder = QStringLiteral("my project/it's \"q\" $HOME;rm -rf/-dash\nline");

// Writes a shell stub and gives only the owner read, write and execute rights, making it a file
// the launcher can accept as a program.
QString makeExecutable(const QString& path)
{
    writeFile(path, "#!/bin/sh\n");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

TEST(ProjectLaunch, EditorsGetTheFolderAsOneArgumentOfTheirExecLine)
{
    TempDir dir;
    const QString folder = dir.file(kAwkwardFolder);
    ASSERT_TRUE(QDir().mkpath(folder));
    struct Case {
        const char* what;
        QByteArray desktopEntry; // empty: `editor` names a plain file instead
        QStringList command;     // program first; "<F>" is the folder; empty: nothing can start
        QString directory = {};  // "<F>" by default
    };
    // Each field code, %F, %f or %U, becomes the folder, and an Exec line without one gets the
    // folder appended. Quotes are undone into single arguments, env assignments stay ordinary
    // arguments, and Path= replaces the working folder. An unterminated quote or a field code
    // inside quotes rejects the entry.
    const Case cases[] = {
        {"several files", "Exec=code --new-window %F\n", {"code", "--new-window", "<F>"}},
        {"one file", "Exec=emacs %f\n", {"emacs", "<F>"}},
        {"URLs", "Exec=gedit %U\n", {"gedit", "<F>"}},
        {"no field code", "Exec=vim\n", {"vim", "<F>"}},
        {"quoted arguments", "Exec=\"/opt/My Editor/bin/edit\" \"--title=a b\" %F\n", {"/opt/My Editor/bin/edit", "--title=a b", "<F>"}},
        {"env assignments", "Exec=env GTK_THEME=Adwaita:dark gnome-builder %U\n", {"env", "GTK_THEME=Adwaita:dark", "gnome-builder", "<F>"}},
        {"its own working folder", "Exec=kate -b %U\nPath=/srv\n", {"kate", "-b", "<F>"}, "/srv"},
        {"an unterminated quote", "Exec=\"broken %F\n", {}},
        {"a field code inside quotes", "Exec=edit \"%F\"\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString editor = dir.file(QStringLiteral("editor.desktop"));
        writeFile(editor, "[Desktop Entry]\nType=Application\nName=Editor\n" + c.desktopEntry);
        const auto requests = ProjectLaunch::editorRequests(editor, folder, QStringLiteral("token"));
        if (c.command.isEmpty()) {
            EXPECT_FALSE(requests.has_value());
            continue;
        }
        ASSERT_TRUE(requests.has_value());
        ASSERT_EQ(requests->size(), 1u);
        const DetachedRequest& request = requests->front();
        QStringList command = QStringList{request.program} + request.arguments;
        QStringList expected = c.command;
        // "<F>" in the expected command is replaced by the awkward folder before comparing.
        expected.replaceInStrings(QStringLiteral("<F>"), folder);
        EXPECT_EQ(command, expected);
        // The working folder is the project folder unless the entry's Path= sets another.
        EXPECT_EQ(request.directory, c.directory.isEmpty() ? folder : c.directory);
    }
}

TEST(ProjectLaunch, AProgramFileTakesTheFolderAndAnythingElseStartsNothing)
{
    TempDir dir;
    // The leading dash checks that the folder is still passed as the bare single argument, with
    // nothing inserted before it.
    const QString folder = dir.file(QStringLiteral("-project"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString program = makeExecutable(dir.file(QStringLiteral("bin/edit")));
    writeFile(dir.file(QStringLiteral("notes.txt")), "not a program");

    const auto started = ProjectLaunch::editorRequests(program, folder, QStringLiteral("t"));
    ASSERT_TRUE(started.has_value());
    EXPECT_EQ(started->front().program, program);
    EXPECT_EQ(started->front().arguments, QStringList{folder});

    // A non-executable text file, a missing desktop file and an empty path all give nullopt.
    EXPECT_FALSE(ProjectLaunch::editorRequests(dir.file(QStringLiteral("notes.txt")), folder, {}).has_value());
    EXPECT_FALSE(ProjectLaunch::editorRequests(dir.file(QStringLiteral("gone.desktop")), folder, {}).has_value());
    EXPECT_FALSE(ProjectLaunch::editorRequests(QString(), folder, {}).has_value());
}

TEST(ProjectLaunch, TerminalsOpenInTheFolderWithoutAShellLine)
{
    TempDir dir;
    const QString folder = dir.file(kAwkwardFolder);
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(dir.file(QStringLiteral("org.kde.konsole.desktop")),
              "[Desktop Entry]\nType=Application\nName=Konsole\nExec=konsole --separate %U\n");
    writeFile(dir.file(QStringLiteral("com.example.Term.desktop")),
              "[Desktop Entry]\nType=Application\nName=Term\nExec=myterm --single-instance %U\nTerminal=true\n");
    const QString script = makeExecutable(dir.file(QStringLiteral("bin/my-terminal")));

    struct Case {
        const char* what;
        QString preferred;
        QStringList installed;
        QStringList command; // empty: no terminal
    };
    // With no preference, x-terminal-emulator wins if installed, otherwise the first installed
    // name in a built-in table, which per case two lists kitty before xterm. A known emulator's
    // desktop file maps to its bare executable, without its Exec arguments, and falls back when
    // that is not installed. An unknown terminal's desktop file uses its own Exec line minus field
    // codes, and a program file is used as it is.
    const Case cases[] = {
        {"none chosen: the system's alternative", {}, {"x-terminal-emulator", "kitty"}, {"x-terminal-emulator"}},
        {"none chosen, no alternative: the first of the table", {}, {"xterm", "kitty"}, {"kitty"}},
        {"a known emulator by its desktop file", dir.file("org.kde.konsole.desktop"), {"konsole", "x-terminal-emulator"}, {"konsole"}},
        {"a known emulator that is not installed", dir.file("org.kde.konsole.desktop"), {"xterm"}, {"xterm"}},
        {"a chosen app that was deleted", dir.file("kitty.desktop"), {"kitty", "x-terminal-emulator"}, {"x-terminal-emulator"}},
        {"another terminal's own Exec line", dir.file("com.example.Term.desktop"), {}, {"myterm", "--single-instance"}},
        {"a program", script, {}, {script}},
        {"nothing installed", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the names listed in the case count as installed.
        const auto installed = [&c](const QString& executable) { return c.installed.contains(executable); };
        Preferences prefs;
        if (!c.preferred.isEmpty())
            prefs.setString(ProjectWorkspace::kTerminalKey, c.preferred);
        const std::optional<DetachedRequest> request =
            FileTransforms::terminalRequest(prefs, folder, nullptr, installed, QStringLiteral("token"));
        if (c.command.isEmpty()) {
            EXPECT_FALSE(request.has_value());
            continue;
        }
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(QStringList{request->program} + request->arguments, c.command);
        EXPECT_EQ(request->directory, folder);
        // Each carries the startup-notification id, so that its window comes to the front.
        ASSERT_TRUE(request->environment.has_value());
        EXPECT_EQ(request->environment->value(QStringLiteral("DESKTOP_STARTUP_ID")), QStringLiteral("token"));
    }
}

} // namespace
} // namespace pelko
