#pragma once

#include <QTextEdit>

#include <functional>

class QInputMethodEvent;

namespace pelko {

class SearchFieldHandle;

// The Ask screen's multi-line message editor, kept in step with the palette's query: each
// committed edit is reported through `onTextEdited`, and setText() shows the query again. Return
// submits and Shift+Return breaks the line; Escape cancels. While an input method composes
// (pre-edit text), nothing is reported, no key is taken and setText() leaves the editor alone, so
// Return only ends the composition. Plain text only, without a frame; longer text scrolls inside.
//
// It registers itself with the palette's focus handle when made and asks for the focus once the
// event loop runs; the handle holds it weakly.
class ChatComposer final : public QTextEdit {
    Q_OBJECT
public:
    explicit ChatComposer(SearchFieldHandle& handle, QWidget* parent = nullptr);

    std::function<void(const QString& text)> onTextEdited;
    std::function<void()> onSubmit;
    std::function<void()> onCancel;

    bool isComposing() const { return m_composing; }
    // Shows `text`; left alone while composing or when it already shows that text, so that
    // typing keeps its caret and selection.
    void setText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void reportEdit();
    void applyInsets();

    bool m_composing = false;
    bool m_settingText = false;
    QString m_reported;
    QString m_preedit;
};

} // namespace pelko
