#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace pelko {

class Preferences;
class ProjectWorkspace;
class UtilityWindows;

// One row of the preferred tools: its title, the chosen tool's name ("Default" while none is
// chosen), "Choose…" (a desktop file, or a program) and, while one is chosen, "Reset". The path
// is read from its user-defaults key each time the row is shown.
class PreferredToolPicker final : public QWidget {
    Q_OBJECT
public:
    // Asks the user for a file, starting in the folder given; none when cancelled.
    using ChooseFile = std::function<std::optional<QString>(const QString& startFolder)>;

    PreferredToolPicker(Preferences& prefs, QString key, const QString& title, ChooseFile chooseFile,
                        QWidget* parent = nullptr);

    const QString& key() const { return m_key; }
    const QString& path() const { return m_path; }
    void reload();
    // What "Choose…" does with the file the user picked: only a desktop file (or a program file)
    // is taken; anything else changes nothing.
    void choose(const QString& picked);
    void reset();

    QLabel* toolLabel() const { return m_name; }
    QPushButton* resetButton() const { return m_reset; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showPath();

    Preferences& m_prefs;
    QString m_key;
    QString m_path;
    ChooseFile m_chooseFile;
    QLabel* m_name = nullptr;
    QPushButton* m_reset = nullptr;
};

// The content of the Project Workspace window: the command folder with "Choose Project…" and
// "Use Home", the preferred editor and terminal, the developer preset (when its controls exist)
// and the pinned projects.
class ProjectWorkspaceView final : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        // A folder the user picked; none when cancelled. Defaults to the desktop's folder dialog.
        std::function<std::optional<QString>()> chooseFolder;
        PreferredToolPicker::ChooseFile chooseFile;
        // The developer-preset controls; the section is left out while there are none.
        std::function<QWidget*(QWidget* parent)> developerPreset;
    };

    ProjectWorkspaceView(ProjectWorkspace& workspace, Hooks hooks, QWidget* parent = nullptr);

    // The utility window "project-workspace" (640 by 440, no close action) with this view.
    static void showWindow(UtilityWindows& windows, ProjectWorkspace& workspace, const Hooks& hooks);

    ProjectWorkspace& workspace() const { return m_workspace; }
    QLabel* folderLabel() const { return m_folder; }
    QWidget* pinnedSection() const { return m_pinned; }

private:
    void rebuild();
    void rebuildPins();

    ProjectWorkspace& m_workspace;
    Hooks m_hooks;
    QLabel* m_folder = nullptr;
    QWidget* m_pinned = nullptr;
    QVBoxLayout* m_pinRows = nullptr;
};

} // namespace pelko
