#pragma once

#include "core/assistant/AssistantSettings.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace pelko {

class Intelligence;
class LocalModelEngine;

// Which engine answers assistant requests, and that engine's setup: a picker of the providers
// and, below it, the section of the one shown. The local model server's section is this view's
// own (its address, its model and a refresh of the models it lists); the other engines bring
// their own blocks. Every change is stored at once through AssistantSettings; nothing waits
// for a save.
class AssistantSettingsView final : public QWidget {
    Q_OBJECT
public:
    // The blocks of the engines that have settings of their own, each made afresh whenever its
    // provider is shown, so it starts from what is stored.
    struct Blocks {
        std::function<std::unique_ptr<QWidget>()> bundled;
        std::function<std::unique_ptr<QWidget>()> remote;
        std::function<std::unique_ptr<QWidget>()> claudeCode;
    };

    // The router and the local engine outlive the view. Every block must be given.
    AssistantSettingsView(AssistantSettings settings, Intelligence& router, LocalModelEngine& local, Blocks blocks,
                          QWidget* parent = nullptr);
    ~AssistantSettingsView() override;

    // The providers the picker lists, in its order. The system's own model is not one: this
    // platform has none.
    static std::vector<AssistantSettings::Provider> listedProviders();
    static QString entryText(AssistantSettings::Provider provider);

    // Asks the local server for its models. Only the newest refresh's answer is shown, so a
    // slow older one never overwrites it.
    void refreshModels();

    QComboBox* providerPicker() const { return m_provider; }
    // The section for the provider shown: its own widget, replaced on every switch.
    QWidget* section() const { return m_section; }
    QLineEdit* serverField() const { return m_server; }
    QComboBox* modelPicker() const { return m_model; }
    QPushButton* refreshButton() const { return m_refresh; }
    QLabel* noteLabel() const { return m_note; }
    bool checking() const { return m_checking; }

private:
    void providerChosen(int index);
    void showSection(AssistantSettings::Provider provider);
    std::unique_ptr<QWidget> localSection();
    // Stores the field's address and shows it back in its stored form.
    void commitEndpoint();
    // The model picker's entries for `m_modelId` and `m_models`, with the current one chosen.
    void fillModelPicker();
    void setModel(const QString& model);
    void setNote(const std::optional<QString>& note);
    void setChecking(bool checking);

    AssistantSettings m_settings;
    Intelligence& m_router;
    LocalModelEngine& m_local;
    Blocks m_blocks;

    QComboBox* m_provider = nullptr;
    QVBoxLayout* m_sectionLayout = nullptr;
    QWidget* m_section = nullptr;
    // The local section's controls; null while another section is shown.
    QLineEdit* m_server = nullptr;
    QComboBox* m_model = nullptr;
    QPushButton* m_refresh = nullptr;
    QLabel* m_note = nullptr;

    // The view's state, kept while the page is open, also across provider switches.
    QString m_endpoint;
    QString m_modelId;
    QStringList m_models;
    std::optional<QString> m_noteText;
    bool m_checking = false;
    quint64 m_refreshGeneration = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace pelko
