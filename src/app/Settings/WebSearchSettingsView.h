#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace pelko {

class Preferences;

// The controls of the web-search row's engine: a picker of the engines and, for the custom one,
// the address template with a warning while it gives no usable address, above a caption. Each
// control writes its key ("webSearchEngine", "webSearchTemplate") as soon as it changes; the
// field and the warning follow the stored values, so a template stays stored while another
// engine is chosen. The Search page of the settings places it in its "Web search" section.
class WebSearchSettingsView final : public QWidget {
    Q_OBJECT
public:
    explicit WebSearchSettingsView(Preferences& prefs, QWidget* parent = nullptr);

    QComboBox* enginePicker() const { return m_engine; }
    QLineEdit* templateField() const { return m_template; }
    QLabel* warning() const { return m_warning; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Reads both keys and shows the field and the warning they call for.
    void sync();

    Preferences& m_prefs;
    QComboBox* m_engine = nullptr;
    QLabel* m_templateLabel = nullptr;
    QLineEdit* m_template = nullptr;
    QLabel* m_warning = nullptr;
};

} // namespace pelko
