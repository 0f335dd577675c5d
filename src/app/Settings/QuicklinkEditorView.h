#pragma once

#include "core/quicklinks/QuicklinkEditor.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace pelko {

class ProcessRunner;

// The section "Quicklinks" of the settings page "Snippets": one row of fields per quicklink with
// its test and remove buttons, then "Add Quicklink", "Restore Defaults", the status and Save.
// The fields edit the editor's rows; each time the section is shown the rows are read again
// from the store.
class QuicklinkEditorView final : public QWidget {
    Q_OBJECT
public:
    // `runner` opens a row's test address with the desktop's handler.
    QuicklinkEditorView(QuicklinkEditor::Context context, ProcessRunner& runner, QWidget* parent = nullptr);

    QuicklinkEditor& editor() { return m_editor; }
    // The fields of a row: keyword, name, URL.
    struct RowFields {
        QLineEdit* keyword = nullptr;
        QLineEdit* name = nullptr;
        QLineEdit* url = nullptr;
        QToolButton* test = nullptr;
        QToolButton* remove = nullptr;
    };
    const std::vector<RowFields>& rows() const { return m_rows; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* restoreButton() const { return m_restore; }
    QPushButton* saveButton() const { return m_save; }
    QLabel* status() const { return m_status; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Builds a row of fields per quicklink afresh, then the status.
    void rebuildRows();
    // The status text and whether Save can act.
    void syncStatus();
    void test(std::size_t row);

    QuicklinkEditor m_editor;
    ProcessRunner& m_runner;
    QWidget* m_table = nullptr;
    QVBoxLayout* m_tableRows = nullptr;
    std::vector<RowFields> m_rows;
    QPushButton* m_add = nullptr;
    QPushButton* m_restore = nullptr;
    QPushButton* m_save = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace pelko
