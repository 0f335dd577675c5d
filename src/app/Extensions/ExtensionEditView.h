#pragma once

#include "app/Extensions/ExtensionWorkspace.h"

#include <QWidget>

#include <functional>
#include <map>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace pelko {

// One extension's small settings form (a site address, a token): a control per field in the
// order of the field names, a picker for a field with fixed choices and a text field of one to
// eight lines for any other, saved whole through the form's own save procedure. After a save
// that succeeded the form stays disabled and the left button reads "Done"; a failure shows its
// text and lets the user try again. The view never changes the form itself.
class ExtensionEditView final : public QWidget {
    Q_OBJECT
public:
    // `onClose` runs for Cancel and Done (without it the view closes itself); `onBusyChange` is
    // told true when a save starts and false when it ends.
    ExtensionEditView(ExtensionEditForm form, std::function<void()> onClose, std::function<void(bool busy)> onBusyChange,
                      QWidget* parent = nullptr);
    ~ExtensionEditView() override;

    const QUuid& formId() const { return m_form.id; }
    // The values being edited: every field of the form, edited or not.
    const ExtensionEditForm::Values& values() const { return m_values; }
    bool busy() const { return m_busy; }
    bool saved() const { return m_saved; }
    QString message() const;

    // The first field without choices, in name order, that takes the focus when the view shows;
    // null when every field has choices.
    QWidget* firstTextField() const { return m_firstText; }
    QPushButton* closeButton() const { return m_close; }
    QPushButton* saveButton() const { return m_save; }
    // The controls, in the order shown, by field name.
    const std::vector<std::pair<QString, QWidget*>>& controls() const { return m_controls; }

    // Saves the edited values (what the Save button does).
    void save();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void sync();
    void finishSave(const std::optional<QString>& failure);

    ExtensionEditForm m_form;
    std::function<void()> m_onClose;
    std::function<void(bool)> m_onBusyChange;
    ExtensionEditForm::Values m_values;
    bool m_busy = false;
    bool m_saved = false;
    bool m_focused = false;
    QWidget* m_fields = nullptr;
    QWidget* m_firstText = nullptr;
    std::vector<std::pair<QString, QWidget*>> m_controls;
    QLabel* m_message = nullptr;
    QPushButton* m_close = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_save = nullptr;
};

} // namespace pelko
