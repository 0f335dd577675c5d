#pragma once

#include "app/Commands/CommandSetupForm.h"

#include <QWidget>

#include <functional>
#include <map>

class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace pelko {

class UtilityWindows;

// The setup window's content for one script command: its name and caption, subtitle, version
// and example buttons, one field per declared setting (with "Choose…" for apps and folders),
// "Save Configuration", the issues of the stored file, the last outcome, "Check Setup" and
// "Reveal Script"; "Set Aside Configuration File" while the configuration file cannot be read.
class CommandSetupView final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kWindowId = "command-setup";

    // The paths the user picked for a field, or none when the dialog was cancelled.
    using ChoosePaths = std::function<QStringList(CommandSetupForm::Chooser chooser, QWidget* parent)>;

    CommandSetupView(ScriptCommand command, Clock& clock, CommandSetupForm::Hooks hooks, ChoosePaths choose,
                     QWidget* parent = nullptr);

    const CommandSetupForm& form() const { return m_form; }

    // Opens the one "command-setup" window on `command`, replacing whatever command it showed.
    static void showWindow(UtilityWindows& windows, const ScriptCommand& command, Clock& clock,
                           CommandSetupForm::Hooks hooks, ChoosePaths choose);
    // The file dialog by chooser: an app's desktop entry or a program, one folder, or several.
    static QStringList chooseWithDialog(CommandSetupForm::Chooser chooser, QWidget* parent);

private:
    QWidget* fieldRow(const CommandSetupForm::Field& field, QWidget* parent);
    // Shows the form's message, issues and the set-aside button as they are now.
    void sync();
    // The fields show the form's values again (after loading anew).
    void reloadFields();

    CommandSetupForm m_form;
    ChoosePaths m_choose;
    QToolButton* m_disclosure = nullptr;
    QWidget* m_content = nullptr;
    QLabel* m_warning = nullptr;
    QVBoxLayout* m_issueLayout = nullptr;
    QLabel* m_message = nullptr;
    QPushButton* m_setAside = nullptr;
    // Per key, puts a value into the key's field.
    std::map<QString, std::function<void(const QString&)>> m_setField;
};

} // namespace pelko
