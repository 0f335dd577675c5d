#pragma once

#include "core/assistant/BundledModel.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;

namespace pelko {

class BundledModelEngine;
class Intelligence;

// The downloaded model's settings: a picker of the catalogue, the chosen model's note, and one
// status row that follows the engine (the download's progress, the model on disk with its size
// and Remove, or the download button with the last failure), over where the models live. Where
// the runtime cannot run here, the row says so in place of the download button.
class BundledModelSettingsView final : public QWidget {
    Q_OBJECT
public:
    // The engine and the router outlive the view; `home` is shown as "~" in the folder's path.
    BundledModelSettingsView(BundledModelEngine& engine, Intelligence& router, const QString& home,
                             QWidget* parent = nullptr);

    // "Downloading Qwen 2.5 1.5B… 45%": the fraction's whole percent, never rounded up.
    static QString progressText(const QString& name, double fraction);

    QComboBox* modelPicker() const { return m_picker; }
    QLabel* noteLabel() const { return m_note; }
    // The one status row's parts; those of the other rows are hidden.
    QProgressBar* progressBar() const { return m_progress; }
    QLabel* progressLabel() const { return m_progressLabel; }
    QLabel* sizeLabel() const { return m_size; }
    QPushButton* removeButton() const { return m_remove; }
    QPushButton* downloadButton() const { return m_download; }
    QLabel* errorLabel() const { return m_error; }
    QLabel* unavailableLabel() const { return m_unavailable; }
    QLabel* explanationLabel() const { return m_explanation; }

private:
    void choose(int index);
    void download();
    // Reads what the folder holds of the choice.
    void refresh();
    // Shows the one status row the engine and the view state call for.
    void sync();

    BundledModelEngine& m_engine;
    Intelligence& m_router;
    BundledModel::Choice m_choice;
    bool m_downloaded = false;
    qint64 m_bytes = 0;
    std::optional<QString> m_errorText;

    QComboBox* m_picker = nullptr;
    QLabel* m_note = nullptr;
    QWidget* m_progressRow = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_progressLabel = nullptr;
    QLabel* m_diskTitle = nullptr;
    QWidget* m_diskRow = nullptr;
    QLabel* m_size = nullptr;
    QPushButton* m_remove = nullptr;
    QWidget* m_downloadRow = nullptr;
    QPushButton* m_download = nullptr;
    QLabel* m_error = nullptr;
    QLabel* m_unavailable = nullptr;
    QLabel* m_explanation = nullptr;
};

} // namespace pelko
