#pragma once

#include "app/Hotkeys/HotkeyConflicts.h"
#include "core/hotkeys/KeyCombination.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QLabel;
class QPushButton;
class QToolButton;

namespace pelko {

class ShortcutRegistrar;

// The control that records one named global shortcut: a button that shows the keycaps and, once
// clicked, takes the next key combination typed (Escape cancels, Backspace or Delete clears),
// a clear button, a button that restores the name's default, and a line that says why the
// shortcut does not work (no X11 session, another program holds it) or which other bindings of
// Pelko use the same combination.
class ShortcutRecorder final : public QWidget {
    Q_OBJECT
public:
    using ConflictList = std::function<std::vector<HotkeyConflicts::Conflict>()>;

    // `title` is the binding's title as the conflict report lists it; `conflicts` gives the
    // current report (by default the registrar's own shortcuts without the per-item hotkeys).
    ShortcutRecorder(ShortcutRegistrar& registrar, QString name, QString title, ConflictList conflicts = {},
                     QWidget* parent = nullptr);

    const QString& name() const { return m_name; }
    bool isRecording() const { return m_recording; }
    void startRecording();
    void cancelRecording();

    // What the control shows, for the settings page's layout and for tests.
    QString buttonText() const;
    QString statusText() const;
    bool canClear() const;
    bool canReset() const;
    QPushButton* recordButton() const { return m_record; }
    QToolButton* clearButton() const { return m_clear; }
    QToolButton* resetButton() const { return m_reset; }

    // The combination a key press stands for: none for a lone modifier, for a key the
    // registrar cannot name, and for a key without Ctrl, Alt or Super (only the function keys
    // may stand alone).
    static std::optional<KeyCombination> combination(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void recordKey(QKeyEvent* event);
    void refreshView();

    ShortcutRegistrar& m_registrar;
    QString m_name;
    QString m_title;
    ConflictList m_conflicts;
    bool m_recording = false;
    QPushButton* m_record;
    QToolButton* m_clear;
    QToolButton* m_reset;
    QLabel* m_status;
};

} // namespace pelko
