#pragma once

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace pelko {

class AIActionSession;

// The review window's content: the original text, the action picker, Generate Preview and the
// streamed suggestion with Copy, Replace Selection and Undo Replacement, drawn from one review
// session, which the view owns. Destroying the view (the window closed, or the next writing
// action replaced it) stops the session's generation.
class AIActionView final : public QWidget {
    Q_OBJECT
public:
    explicit AIActionView(std::unique_ptr<AIActionSession> session, QWidget* parent = nullptr);
    ~AIActionView() override;

    AIActionSession& session() { return *m_session; }

private:
    void refresh();

    std::unique_ptr<AIActionSession> m_session;
    QLabel* m_subtitle = nullptr;
    QComboBox* m_picker = nullptr;
    QPlainTextEdit* m_source = nullptr;
    QPushButton* m_paste = nullptr;
    QLabel* m_assistant = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_generate = nullptr;
    QPushButton* m_setup = nullptr;
    QLabel* m_outputTitle = nullptr;
    QPlainTextEdit* m_output = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_replace = nullptr;
    QPushButton* m_undo = nullptr;
    QLabel* m_providerNote = nullptr;
    QLabel* m_message = nullptr;
};

} // namespace pelko
