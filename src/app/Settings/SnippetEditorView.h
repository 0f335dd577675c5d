#pragma once

#include "core/snippets/SnippetEditor.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace pelko {

class ProcessRunner;

// The sections "Expansion" and "Snippets" of the settings page "Snippets": the expansion switch
// with its caption, then the list of snippets beside the fields of the one selected, its preview,
// Save with the editor's message and "Open File". The controls show the editor's state and hand
// every action to it; each time the sections are shown the editor reads the file again.
class SnippetEditorView final : public QWidget {
    Q_OBJECT
public:
    // `runner` opens the snippets file in the app the desktop associates with it.
    SnippetEditorView(SnippetEditor::Context context, ProcessRunner& runner, QWidget* parent = nullptr);

    SnippetEditor& editor() { return m_editor; }
    QCheckBox* expandSwitch() const { return m_expand; }
    QListWidget* list() const { return m_list; }
    QLineEdit* nameField() const { return m_name; }
    QLineEdit* keywordField() const { return m_keyword; }
    QPlainTextEdit* bodyEditor() const { return m_body; }
    QLabel* preview() const { return m_preview; }
    QLabel* message() const { return m_message; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* openFileButton() const { return m_openFile; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Shows the editor's state: the list and its selection, the fields, the preview, the message
    // and which buttons can act.
    void sync();
    void syncPreview();

    SnippetEditor m_editor;
    ProcessRunner& m_runner;
    bool m_syncing = false;
    QCheckBox* m_expand = nullptr;
    QListWidget* m_list = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_keyword = nullptr;
    QPlainTextEdit* m_body = nullptr;
    QLabel* m_preview = nullptr;
    QLabel* m_message = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_openFile = nullptr;
};

} // namespace pelko
