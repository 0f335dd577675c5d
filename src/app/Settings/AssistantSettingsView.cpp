/*
 * Shows a picker of assistant providers and, under it, one section for the chosen provider; the
 * section is replaced whenever the picker changes. A choice is stored at once, the section is
 * swapped, and choosing the local server also starts a model refresh. The local section is built
 * here from view state that survives switches: the address, the model id, the listed models, the
 * note and the checking flag. Rebuilding that section therefore restores what was shown before.
 * The local widget pointers are cleared on every switch, and each setter checks them before it
 * touches a control. Refresh answers are checked against a generation counter and a weak alive
 * flag, so stale answers and answers that arrive after the view is gone are dropped.
 */
#include "app/Settings/AssistantSettingsView.h"

#include "app/Settings/SettingAnchor.h"
#include "app/Settings/SettingsControls.h"
#include "core/assistant/Intelligence.h"
#include "core/assistant/LocalModelEngine.h"
#include "core/i18n/Localization.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>

namespace pelko {

namespace {

using Provider = AssistantSettings::Provider;

// Plain text and word wrap, so a localized string is never read as rich text.
QLabel* textLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QString refreshTitle(bool checking)
{
    return checking ? Localization::string(QStringLiteral("Checking…"))
                    : Localization::string(QStringLiteral("Refresh Models"));
}

} // namespace

// The stored endpoint and model id fill the view state before any section is built, because
// localSection reads from that state.
AssistantSettingsView::AssistantSettingsView(AssistantSettings settings, Intelligence& router, LocalModelEngine& local,
                                             Blocks blocks, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_router(router), m_local(local), m_blocks(std::move(blocks)),
      m_endpoint(m_settings.endpoint()), m_modelId(m_settings.model())
{
    // showSection calls each block factory without checking it, so all three must be set.
    Q_ASSERT(m_blocks.bundled && m_blocks.remote && m_blocks.claudeCode);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    const QString pickerLabel = Localization::string(QStringLiteral("Answers come from"));
    m_provider = new QComboBox(this);
    m_provider->setObjectName(QStringLiteral("assistantProvider"));
    // Each entry's data is the provider's raw value, which providerChosen maps back to a provider.
    for (Provider provider : listedProviders())
        m_provider->addItem(entryText(provider), AssistantSettings::rawValue(provider));
    const Provider stored = m_settings.provider();
    // A stored provider the picker does not list gives index -1, so no entry is selected; its
    // section is still shown below.
    m_provider->setCurrentIndex(m_provider->findData(AssistantSettings::rawValue(stored)));
    form->addRow(pickerLabel, settingAnchor(m_provider, pickerLabel));
    // activated fires only on user choices and not on setCurrentIndex, so building the picker
    // stores nothing.
    connect(m_provider, &QComboBox::activated, this, &AssistantSettingsView::providerChosen);

    m_sectionLayout = new QVBoxLayout;
    layout->addLayout(m_sectionLayout);
    layout->addStretch(1);
    showSection(stored);
}

// The shared flag is destroyed with the view. A pending listModels callback then finds its weak
// pointer expired and returns without touching the view.
AssistantSettingsView::~AssistantSettingsView()
{
    *m_alive = false;
}

std::vector<Provider> AssistantSettingsView::listedProviders()
{
    return {Provider::setup, Provider::bundled, Provider::local, Provider::remote, Provider::claudeCode};
}

// Only the setup entry goes through Localization; the other entries are returned as fixed strings.
QString AssistantSettingsView::entryText(Provider provider)
{
    switch (provider) {
    case Provider::setup:
        return Localization::string(QStringLiteral("Choose an assistant…"));
    case Provider::apple:
        return QStringLiteral("Apple Intelligence");
    case Provider::bundled:
        return QStringLiteral("Built-in model");
    case Provider::local:
        return QStringLiteral("Local model server");
    case Provider::remote:
        return QStringLiteral("Cloud / API model");
    case Provider::claudeCode:
        return QStringLiteral("Claude Code");
    }
    // Reached only for a value outside the enum's cases.
    return {};
}

void AssistantSettingsView::providerChosen(int index)
{
    // An entry whose data names no provider changes nothing.
    const std::optional<Provider> provider = AssistantSettings::providerNamed(m_provider->itemData(index).toString());
    if (!provider)
        return;
    m_settings.setProvider(*provider);
    showSection(*provider);
    // Showing the local section asks the server for its models straight away.
    if (*provider == Provider::local)
        refreshModels();
}

void AssistantSettingsView::showSection(Provider provider)
{
    // These controls belong to the outgoing section. Clearing them first makes setNote,
    // setChecking and fillModelPicker skip widget updates unless the new section is the local one.
    m_server = nullptr;
    m_model = nullptr;
    m_refresh = nullptr;
    m_note = nullptr;
    std::unique_ptr<QWidget> section;
    switch (provider) {
    case Provider::setup:
    case Provider::apple: {
        // The setup entry and the apple provider share a section that only explains the choice.
        section = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(section.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(textLabel(Localization::string(QStringLiteral(
                                        "Choose how Pelko answers. Your draft stays in the palette and is only sent "
                                        "when you press Send.")),
                                    section.get()));
        layout->addWidget(SettingsControls::secondaryCaption(Localization::string(QStringLiteral(
                                           "A local server needs a running model. API providers send your text to "
                                           "their service and may charge for usage.")),
                                       section.get()));
        break;
    }
    case Provider::bundled:
        // A block is made afresh on each switch, so it shows what is stored now.
        section = m_blocks.bundled();
        break;
    case Provider::local:
        section = localSection();
        break;
    case Provider::remote:
        section = m_blocks.remote();
        break;
    case Provider::claudeCode:
        section = m_blocks.claudeCode();
        break;
    }
    // The old section goes from the page at once; it is deleted once the event that replaced it
    // (a choice in the picker) is over.
    if (m_section) {
        m_section->hide();
        m_sectionLayout->removeWidget(m_section);
        m_section->deleteLater();
    }
    // Ownership moves to the Qt parent; release keeps the unique_ptr from deleting the section a
    // second time.
    m_section = section.release();
    m_section->setParent(this);
    m_sectionLayout->addWidget(m_section);
    m_section->show();
}

std::unique_ptr<QWidget> AssistantSettingsView::localSection()
{
    auto section = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(section.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    const QString serverLabel = Localization::string(QStringLiteral("Server"));
    // The field starts from m_endpoint, not from the settings, so a typed but unstored address
    // comes back after a provider switch.
    m_server = new QLineEdit(m_endpoint, section.get());
    m_server->setObjectName(QStringLiteral("assistantEndpoint"));
    m_server->setPlaceholderText(QString::fromLatin1(AssistantSettings::kDefaultEndpoint));
    m_server->setFont(SettingsControls::monospace());
    form->addRow(serverLabel, settingAnchor(m_server, serverLabel));
    // An edit only updates the view's copy; the address is stored on Return or when a refresh
    // starts.
    connect(m_server, &QLineEdit::textEdited, this, [this](const QString& text) { m_endpoint = text; });
    connect(m_server, &QLineEdit::returnPressed, this, &AssistantSettingsView::commitEndpoint);

    const QString modelLabel = Localization::string(QStringLiteral("Model"));
    m_model = new QComboBox(section.get());
    m_model->setObjectName(QStringLiteral("assistantModel"));
    form->addRow(modelLabel, settingAnchor(m_model, modelLabel));
    connect(m_model, &QComboBox::activated, this,
            [this](int index) { setModel(m_model->itemData(index).toString()); });
    // Filled from the last refresh's models and the current model id.
    fillModelPicker();

    auto* row = new QHBoxLayout;
    // The title and enabled state follow m_checking, so a section rebuilt while a refresh runs
    // still shows it running.
    m_refresh = new QPushButton(refreshTitle(m_checking), section.get());
    m_refresh->setObjectName(QStringLiteral("assistantRefreshModels"));
    m_refresh->setEnabled(!m_checking);
    connect(m_refresh, &QPushButton::clicked, this, [this] {
        // The typed address is stored before the refresh is started.
        commitEndpoint();
        refreshModels();
    });
    row->addWidget(m_refresh, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // The note text is kept in m_noteText across switches; the label is hidden while there is
    // none.
    m_note = SettingsControls::secondaryCaption(m_noteText.value_or(QString()), section.get());
    m_note->setObjectName(QStringLiteral("assistantModelsNote"));
    m_note->setVisible(m_noteText.has_value());
    row->addWidget(m_note, 1, Qt::AlignVCenter);
    layout->addLayout(row);

    layout->addWidget(SettingsControls::secondaryCaption(
        Localization::string(QStringLiteral(
            "Any server that speaks the OpenAI chat API: Ollama on port 11434, LM Studio on 1234, llama.cpp on 8080. "
            "A 1–2B model such as gemma3:1b or qwen2.5:1.5b answers in about a second on a recent computer. "
            "An address on this computer (localhost or 127.0.0.1) keeps everything on this computer.")),
        section.get()));
    return section;
}

void AssistantSettingsView::commitEndpoint()
{
    m_settings.setEndpoint(m_endpoint);
    // Reading the stored value back keeps m_endpoint equal to what AssistantSettings holds. The
    // field is rewritten only when its text differs, so an unchanged field keeps its cursor.
    m_endpoint = m_settings.endpoint();
    if (m_server && m_server->text() != m_endpoint)
        m_server->setText(m_endpoint);
}

void AssistantSettingsView::fillModelPicker()
{
    if (!m_model)
        return;
    // Blocking signals keeps clear and setCurrentIndex from emitting index changes during the
    // rebuild.
    const QSignalBlocker blocker(m_model);
    m_model->clear();
    // With model id "x" and models ["a","b"], the entries are x, a and b, with x chosen. An empty
    // id adds a leading "Choose…" entry with empty data, and findData then selects that entry.
    if (m_modelId.isEmpty())
        m_model->addItem(Localization::string(QStringLiteral("Choose…")), QString());
    else if (!m_models.contains(m_modelId))
        m_model->addItem(m_modelId, m_modelId);
    for (const QString& model : std::as_const(m_models))
        m_model->addItem(model, model);
    m_model->setCurrentIndex(m_model->findData(m_modelId));
}

void AssistantSettingsView::setModel(const QString& model)
{
    // Choosing the current model again stores nothing and leaves the picker as it is.
    if (model == m_modelId)
        return;
    m_modelId = model;
    m_settings.setModel(model);
    fillModelPicker();
}

void AssistantSettingsView::setNote(const std::optional<QString>& note)
{
    // The text is kept even when no label exists, so a rebuilt local section can show it.
    m_noteText = note;
    if (!m_note)
        return;
    m_note->setText(note.value_or(QString()));
    m_note->setVisible(note.has_value());
}

void AssistantSettingsView::setChecking(bool checking)
{
    m_checking = checking;
    if (!m_refresh)
        return;
    m_refresh->setText(refreshTitle(checking));
    m_refresh->setEnabled(!checking);
}

void AssistantSettingsView::refreshModels()
{
    // Each refresh takes a new generation number. An answer whose number is no longer the latest
    // is dropped, so when two refreshes overlap only the second one's answer is shown.
    const quint64 generation = ++m_refreshGeneration;
    setChecking(true);
    // The callback holds only a weak pointer; once the view is destroyed the pointer expires and
    // the answer is ignored.
    std::weak_ptr<bool> alive = m_alive;
    m_local.listModels([this, alive, generation](const LocalModelEngine::ModelList& answer) {
        if (alive.expired() || generation != m_refreshGeneration)
            return;
        if (const auto* models = std::get_if<QStringList>(&answer)) {
            m_models = *models;
            if (m_models.isEmpty()) {
                setNote(QStringLiteral("The server is up but has no models. In the terminal: ollama pull gemma3:1b"));
                fillModelPicker();
            } else {
                // With one model the note reads "1 model"; with three it reads "3 models".
                setNote(QStringLiteral("%1 model%2").arg(m_models.size()).arg(m_models.size() == 1 ? "" : "s"));
                // A saved model the server no longer lists stays chosen: the user's choice is
                // only filled in, never replaced.
                if (m_modelId.isEmpty())
                    setModel(m_models.first());
                else
                    fillModelPicker();
            }
        } else {
            // On failure the list is cleared and the note shows the router's description of the
            // error. A chosen model id is kept and stays in the picker as its own entry.
            m_models.clear();
            setNote(m_router.describe(std::get<AssistantError>(answer)));
            fillModelPicker();
        }
        // Reached for every accepted answer, success or failure, so the button comes back either
        // way. A dropped stale answer leaves checking on for the newer request.
        setChecking(false);
    });
}

} // namespace pelko
