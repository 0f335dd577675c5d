/*
 * Tests ProjectWorkspace: a project folder chosen for the current run only, and a pin list stored
 * in Preferences under kPinsKey. Paths lose a trailing slash before they are stored, compared or
 * pinned. Each togglePin emits changed once, and the stored list stays sorted without repeats.
 * toolName turns a tool's path into the name shown for it.
 */
#include "core/files/ProjectWorkspace.h"

#include "core/prefs/Preferences.h"
#include "support/TestEnvironment.h"


#include <gtest/gtest.h>

namespace pelko {
namespace {

TEST(ProjectWorkspace, EveryLaunchStartsInTheHomeFolder)
{
    // The same Preferences object outlives the first workspace, yet the second one starts with no
    // directory. So the chosen folder is not kept there.
    Preferences prefs;
    {
        ProjectWorkspace earlier(prefs, QStringLiteral("/home/ana"));
        earlier.setDirectory(QStringLiteral("/srv/project"));
        EXPECT_EQ(earlier.workingDirectory(), QStringLiteral("/srv/project"));
    }
    ProjectWorkspace now(prefs, QStringLiteral("/home/ana"));
    // With no directory chosen, the working directory falls back to the home folder given to the
    // constructor.
    EXPECT_FALSE(now.directory().has_value());
    EXPECT_EQ(now.workingDirectory(), QStringLiteral("/home/ana"));

    now.setDirectory(QStringLiteral("/srv/project/"));
    EXPECT_EQ(now.directory(), QStringLiteral("/srv/project"));
    // An empty path clears the chosen directory.
    now.setDirectory(QString());
    EXPECT_EQ(now.workingDirectory(), QStringLiteral("/home/ana"));
}

TEST(ProjectWorkspace, PinningTwiceUnpinsAndTheStoredListIsSortedWithEachPathOnce)
{
    Preferences prefs;
    // The stored pins start with a repeat, and after the first toggle "/b" appears once, so
    // repeats are dropped when the list is written.
    prefs.setStringList(ProjectWorkspace::kPinsKey, {QStringLiteral("/b"), QStringLiteral("/b")});
    ProjectWorkspace workspace(prefs, QStringLiteral("/home/ana"));
    int changes = 0;
    QObject::connect(&workspace, &ProjectWorkspace::changed, [&changes] { ++changes; });

    struct Step {
        QString folder;
        QStringList stored;
    };
    // Plain text order: upper case before lower case, "Z" before "a"; "/b/" is "/b".
    const Step steps[] = {
        {QStringLiteral("/a"), {"/a", "/b"}},
        {QStringLiteral("/Z"), {"/Z", "/a", "/b"}},
        {QStringLiteral("/b/"), {"/Z", "/a"}},
        {QStringLiteral("/a"), {"/Z"}},
        {QStringLiteral("/with space/ünï"), {"/Z", "/with space/ünï"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.folder.toStdString());
        workspace.togglePin(step.folder);
        EXPECT_EQ(prefs.stringListValue(ProjectWorkspace::kPinsKey), step.stored);
        EXPECT_EQ(workspace.sortedPins(), step.stored);
    }
    // One changed signal per toggle, five in all, whether the toggle pinned or unpinned.
    EXPECT_EQ(changes, 5);
    EXPECT_TRUE(workspace.isPinned(QStringLiteral("/Z/")));
    // A trailing slash is ignored, but case is not: "/z" is a different path from "/Z".
    EXPECT_FALSE(workspace.isPinned(QStringLiteral("/z")));
}

TEST(ProjectWorkspace, ToolsAreNamedByTheirDesktopEntryElseByTheirFileName)
{
    test::TempDir dir;
    test::writeFile(dir.file("org.example.Code.desktop"),
                    "[Desktop Entry]\nType=Application\nName=Code Editor\nExec=code %F\n");
    test::writeFile(dir.file("broken.desktop"), "not a desktop file");
    struct Case {
        QString path;
        QString name;
    };
    // A desktop entry that parses gives its Name. A broken or missing one falls back to the file
    // name without ".desktop", other paths also lose their last suffix, and "nvim" has none to
    // lose.
    const Case cases[] = {
        {dir.file("org.example.Code.desktop"), QStringLiteral("Code Editor")},
        {dir.file("broken.desktop"), QStringLiteral("broken")},
        {QStringLiteral("/opt/Code Editor.app"), QStringLiteral("Code Editor")},
        {QStringLiteral("/usr/bin/nvim"), QStringLiteral("nvim")},
        {QStringLiteral("/gone/org.gnome.TextEditor.desktop"), QStringLiteral("org.gnome.TextEditor")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProjectWorkspace::toolName(c.path), c.name) << c.path.toStdString();
}

} // namespace
} // namespace pelko
