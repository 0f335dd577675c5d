#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>

#include <functional>

class QInputMethodEvent;


namespace pelko {

// The palette's one-line query input. It reports each edit through `onTextEdited` and turns the
// keys that move through results, run them, cancel and delete into the callbacks below; what
// they mean is the palette view's business. While an input method composes (pre-edit text), the
// field reports no edit, handles no key and is not overwritten by setQuery().
class SearchField final : public QLineEdit {
    Q_OBJECT
public:
    explicit SearchField(QWidget* parent = nullptr);

    std::function<void(const QString& text)> onTextEdited;
    std::function<void()> onMoveUp;
    std::function<void()> onMoveDown;
    std::function<bool()> onTab;
    std::function<void()> onSubmit;
    std::function<void()> onCancel;
    std::function<bool()> onDeleteCommand;
    // Tab and Shift+Tab move the focus between controls instead.
    bool tabsToControls = false;

    bool isComposing() const { return m_composing; }
    // Shows the model's query; left alone while composing or when it already shows that text,
    // so that typing keeps its caret and selection.
    void setQuery(const QString& query);
    // The masked kind shows a bullet per character (privacy mode when the field was made).
    void setMasked(bool masked);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool handle(QKeyEvent* event);

    bool m_composing = false;
};

// Gives the keyboard focus to the palette's search field, or to the chat composer while one is
// shown. Both register themselves here and are held weakly. The palette keeps its field while
// the chat screen comes and goes, so a composer does not unregister the field: the field takes
// the focus again whenever no composer is shown.
class SearchFieldHandle {
public:
    void setField(QLineEdit* field)
    {
        m_field = field;
        m_composer = nullptr;
    }
    void setComposer(QTextEdit* composer) { m_composer = composer; }
    QLineEdit* field() const { return m_field; }
    QTextEdit* composer() const { return m_composer; }
    // The composer when it is shown, else the field with the caret after its last character.
    void focus() const;

private:
    QPointer<QLineEdit> m_field;
    QPointer<QTextEdit> m_composer;
};

} // namespace pelko
