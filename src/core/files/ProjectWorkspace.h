#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <set>

namespace pelko {

class Preferences;

// The project folder the user chose while the app runs, the pinned project folders and the
// preferred editor and terminal. The chosen folder is never stored: every launch starts in the
// home folder. Pins are kept under "pinnedProjects", sorted by plain text comparison (not by the
// locale), each path once. The two tool paths are desktop files (or programs) chosen in the
// Project Workspace window; absent means none, or automatic for the terminal.
class ProjectWorkspace final : public QObject {
    Q_OBJECT
public:
    static inline const QString kPinsKey = QStringLiteral("pinnedProjects");
    static inline const QString kEditorKey = QStringLiteral("preferredProjectEditorPath");
    static inline const QString kTerminalKey = QStringLiteral("preferredTerminalPath");

    ProjectWorkspace(Preferences& prefs, QString home, QObject* parent = nullptr);

    const std::optional<QString>& directory() const { return m_directory; }
    // Any caller on the main thread; an empty path clears it.
    void setDirectory(std::optional<QString> folder);
    // The chosen folder, else the home folder: where shell jobs and the project file search run.
    QString workingDirectory() const;

    const std::set<QString>& pins() const { return m_pins; }
    QStringList sortedPins() const;
    bool isPinned(const QString& folder) const;
    // Pins the folder, or unpins it when it was pinned, and stores the whole list.
    void togglePin(const QString& folder);

    Preferences& preferences() const { return m_prefs; }

    // The name a chosen tool is shown by: a desktop file's Name, else the last path component
    // without its extension ("Code Editor.desktop" -> "Code Editor").
    static QString toolName(const QString& path);

signals:
    void changed();

private:
    static QString normalized(const QString& folder);

    Preferences& m_prefs;
    QString m_home;
    std::optional<QString> m_directory;
    std::set<QString> m_pins;
};

} // namespace pelko
