#pragma once

#include "core/assistant/AIAction.h"
#include "core/assistant/AnswerStream.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace pelko {

class Intelligence;
class WritingSelection;

// The state of one writing-action review window without its widgets: the original text and the
// action, the suggestion streamed by the chosen assistant, the message line, and the copy,
// replace and undo that the user's buttons run. While a generation runs it holds the router's
// writing-action lock, from a granted beginAction until the stream ends, Stop, or the session
// goes away (the window closed, or the next writing action replaced it). Main thread.
class AIActionSession final : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxSourceGraphemes = 20000;
    static constexpr qsizetype kMaxElementBytes = 100000;

    struct Context {
        Intelligence& router;
        // Whether the palette's chat is streaming an answer now. Required.
        std::function<bool()> chatIsLoading;
        // The clipboard's text; none when it holds none.
        std::function<std::optional<QString>()> clipboardText;
        // Puts the text on the clipboard as plain text.
        std::function<void(const QString& text)> copyText;
        std::function<void()> hidePalette;
        // The settings window on its assistant page.
        std::function<void()> openAssistantSettings;
    };

    // `text` not empty: the original, with or without a selection; else the selection's text.
    AIActionSession(Context context, AIAction action, const QString& text, std::unique_ptr<WritingSelection> selection);
    ~AIActionSession() override;

    AIAction action() const { return m_action; }
    const QString& source() const { return m_source; }
    const QString& output() const { return m_output; }
    const QString& message() const { return m_message; }
    const QString& providerNote() const { return m_providerNote; }
    bool isBusy() const { return m_busy; }
    bool isReplaced() const { return m_replaced; }
    const WritingSelection* selection() const { return m_selection.get(); }

    // The line under the title: where the text came from.
    QString subtitle() const;
    // The chosen assistant and where prompts go.
    QString assistantLine() const;
    // Generate Preview (or Try Again) can be pressed.
    bool canGenerate() const;
    // The chosen assistant cannot answer yet: the window offers to set one up.
    bool needsSetup() const;
    // Replace Selection is shown; it can be pressed while not busy and the suggestion is not blank.
    bool offersReplace() const;
    bool canReplace() const;
    // Undo Replacement is shown.
    bool offersUndo() const;

    // Clear the suggestion and the message when they change the action or the original.
    void setAction(AIAction action);
    void setSource(const QString& source);
    void setOutput(const QString& output);

    void generate();
    void stop();
    void pasteClipboard();
    void copy();
    void replaceSelection();
    void undoReplacement();
    void openSettings();

signals:
    void changed();

private:
    // Stop without telling the view; true when a generation was running.
    bool halt();
    void fail(const QUuid& id, const QString& message);
    void endStep(const QUuid& id);

    Context m_context;
    AIAction m_action;
    QString m_source;
    std::unique_ptr<WritingSelection> m_selection;
    QString m_output;
    bool m_busy = false;
    QString m_message;
    bool m_replaced = false;
    std::unique_ptr<AnswerStream> m_task;
    QUuid m_requestID = QUuid::createUuid();
    QString m_providerNote;
};

} // namespace pelko
