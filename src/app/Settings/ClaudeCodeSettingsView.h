#pragma once

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelko {

class ClaudeCodeEngine;
class Intelligence;
class StatusDot;

// The command-line agent's settings: whether its executable is found (a dot and the path, or
// what is wrong), the command and the model, each stored on Return, and a check that asks the
// agent for its version.
class ClaudeCodeSettingsView final : public QWidget {
    Q_OBJECT
public:
    // The engine and the router outlive the view.
    ClaudeCodeSettingsView(ClaudeCodeEngine& engine, Intelligence& router, QWidget* parent = nullptr);
    ~ClaudeCodeSettingsView() override;

    // Stores what changed in the two fields and shows the stored values back.
    void commit();
    // Commits, then asks the agent for its version; the answer or the failure becomes the note.
    void check();

    StatusDot* statusDot() const { return m_dot; }
    QLabel* statusLabel() const { return m_status; }
    QLineEdit* commandField() const { return m_command; }
    QLineEdit* modelField() const { return m_model; }
    QPushButton* checkButton() const { return m_check; }
    QLabel* noteLabel() const { return m_note; }

private:
    // The status row, worked out again from the settings.
    void showStatus();
    void setChecking(bool checking);

    ClaudeCodeEngine& m_engine;
    Intelligence& m_router;
    StatusDot* m_dot = nullptr;
    QLabel* m_status = nullptr;
    QLineEdit* m_command = nullptr;
    QLineEdit* m_model = nullptr;
    QPushButton* m_check = nullptr;
    QLabel* m_note = nullptr;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace pelko
