/*
 * Drives the project workspace widgets through their real buttons and checks what they show
 * against the preferences and ProjectWorkspace underneath. The tool picker test gives several
 * paths to choose and checks which ones end up stored under the editor key, then checks that reset
 * removes the key. The view test injects a folder chooser through Hooks so that clicking Choose
 * Project… opens no dialog. It then pins a project through the workspace and checks that the view
 * follows.
 */
#include "app/Files/ProjectWorkspaceView.h"

#include "core/files/ProjectWorkspace.h"
#include "core/prefs/Preferences.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Finds a button by its exact text among all descendants of root and returns the first one in
// findChildren's order, or nullptr when none matches. Callers that click the result at once rely
// on the title being there.
QPushButton* buttonTitled(QWidget& root, const QString& title)
{
    for (QPushButton* button : root.findChildren<QPushButton*>()) {
        if (button->text() == title)
            return button;
    }
    return nullptr;
}

TEST(PreferredToolPicker, OnlyADesktopFileOrAProgramIsTakenAndResetForgetsIt)
{
    test::TempDir dir;
    test::writeFile(dir.file("Code Editor.desktop"), "[Desktop Entry]\nType=Application\nName=Code Editor\nExec=code %F\n");
    test::writeFile(dir.file("notes.txt"), "text");
    Preferences prefs;
    PreferredToolPicker picker(prefs, ProjectWorkspace::kEditorKey, QStringLiteral("Editor"), {});
    EXPECT_EQ(picker.toolLabel()->text(), QStringLiteral("Default"));
    EXPECT_TRUE(picker.resetButton()->isHidden());

    struct Case {
        QString picked;
        bool taken;
    };
    // Only the last case is a readable desktop entry. A plain text file, a missing file and a
    // directory are each refused, so the key stays absent until then.
    for (const Case& c : {Case{dir.file("notes.txt"), false}, Case{dir.file("missing.desktop"), false},
                          Case{dir.path(), false}, Case{dir.file("Code Editor.desktop"), true}}) {
        SCOPED_TRACE(c.picked.toStdString());
        picker.choose(c.picked);
        EXPECT_EQ(prefs.contains(ProjectWorkspace::kEditorKey), c.taken);
    }
    EXPECT_EQ(prefs.stringValue(ProjectWorkspace::kEditorKey), dir.file("Code Editor.desktop"));
    EXPECT_EQ(picker.toolLabel()->text(), QStringLiteral("Code Editor"));
    EXPECT_FALSE(picker.resetButton()->isHidden());

    picker.reset();
    EXPECT_FALSE(prefs.contains(ProjectWorkspace::kEditorKey));
    EXPECT_EQ(picker.toolLabel()->text(), QStringLiteral("Default"));
}

TEST(ProjectWorkspaceView, ShowsTheWorkingFolderAndThePinnedSectionOnlyWithPins)
{
    Preferences prefs;
    ProjectWorkspace workspace(prefs, QStringLiteral("/home/ana"));
    QString offered = QStringLiteral("/srv/chosen");
    // The chooser returns the shared offered string, and an empty string stands for a cancelled
    // dialog.
    ProjectWorkspaceView view(workspace, ProjectWorkspaceView::Hooks{.chooseFolder = [&offered]() -> std::optional<QString> {
                                                                          if (offered.isEmpty())
                                                                              return std::nullopt;
                                                                          return offered;
                                                                      },
                                                                      .chooseFile = {},
                                                                      .developerPreset = {}});
    EXPECT_EQ(view.folderLabel()->text(), QStringLiteral("/home/ana"));
    EXPECT_TRUE(view.pinnedSection()->isHidden());

    buttonTitled(view, QStringLiteral("Choose Project…"))->click();
    EXPECT_EQ(view.folderLabel()->text(), QStringLiteral("/srv/chosen"));
    // A cancelled choice must leave the current directory as it was.
    offered.clear();
    buttonTitled(view, QStringLiteral("Choose Project…"))->click();
    EXPECT_EQ(workspace.directory(), QStringLiteral("/srv/chosen"));
    // Use Home goes back to the home directory the workspace was built with.
    buttonTitled(view, QStringLiteral("Use Home"))->click();
    EXPECT_EQ(view.folderLabel()->text(), QStringLiteral("/home/ana"));

    workspace.togglePin(QStringLiteral("/srv/R&D"));
    EXPECT_FALSE(view.pinnedSection()->isHidden());
    // The button text doubles the ampersand because Qt reads a single one as a shortcut marker,
    // and the lookup compares raw text.
    QPushButton* project = buttonTitled(view, QStringLiteral("R&&D"));
    ASSERT_NE(project, nullptr);
    project->click();
    // Lets any deferred handling of the click run before the workspace is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(workspace.directory(), QStringLiteral("/srv/R&D"));
    buttonTitled(view, QStringLiteral("Unpin"))->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(workspace.pins().empty());
    EXPECT_TRUE(view.pinnedSection()->isHidden());
}

} // namespace
} // namespace pelko
