/*
 * Builds the command-line agent's settings form: a status row with a dot and a label, two
 * monospace fields for the command and the model, and a Check button with a note that starts
 * hidden. Return in either field calls commit, which writes the changed values into the engine's
 * settings, shows the stored values back and redraws the status. check commits first and then asks
 * the engine for its version; the answer arrives in a callback that holds only a weak reference to
 * the view's shared flag. Once the view and that flag are destroyed, the callback returns without
 * touching any widget.
 */
#include "app/Settings/ClaudeCodeSettingsView.h"

#include "app/Settings/SettingAnchor.h"
#include "app/Settings/SettingsControls.h"
#include "app/Settings/SettingsResultDelegate.h"
#include "app/Settings/StatusDot.h"
#include "core/assistant/ClaudeCodeEngine.h"
#include "core/assistant/Intelligence.h"
#include "core/i18n/Localization.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelko {

namespace {

// The button's caption for the two states of a version check; setChecking also disables the button
// while a check runs.
QString checkTitle(bool checking)
{
    return checking ? Localization::string(QStringLiteral("Checking…")) : Localization::string(QStringLiteral("Check"));
}

} // namespace

ClaudeCodeSettingsView::ClaudeCodeSettingsView(ClaudeCodeEngine& engine, Intelligence& router, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_router(router)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    // The title is the product name and is not translated; the same text labels the anchor, so a
    // search target equal to it rings the status row.
    const QString statusTitle = QStringLiteral("Claude Code");
    auto* statusRow = new QWidget(this);
    auto* statusLayout = new QHBoxLayout(statusRow);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    // Starts as ready; showStatus at the end of the constructor sets the real colour and text.
    m_dot = new StatusDot(StatusDot::ready(), statusRow);
    statusLayout->addWidget(m_dot, 0, Qt::AlignVCenter);
    m_status = new QLabel(statusRow);
    m_status->setObjectName(QStringLiteral("claudeCodeStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusLayout->addWidget(m_status, 1, Qt::AlignVCenter);
    form->addRow(statusTitle, settingAnchor(statusRow, statusTitle));

    // Both fields are filled from this one read of the settings; later typing is stored only
    // through commit.
    const ClaudeCodeSettings settings = m_engine.settings();
    const QString commandLabel = Localization::string(QStringLiteral("Command"));
    m_command = new QLineEdit(settings.executable(), this);
    m_command->setObjectName(QStringLiteral("claudeCodeExecutable"));
    m_command->setPlaceholderText(Localization::string(QStringLiteral("Found on its own")));
    m_command->setFont(SettingsControls::monospace());
    form->addRow(commandLabel, settingAnchor(m_command, commandLabel));
    // Only Return stores the command; typing alone leaves the stored settings as they were.
    connect(m_command, &QLineEdit::returnPressed, this, &ClaudeCodeSettingsView::commit);

    const QString modelLabel = Localization::string(QStringLiteral("Model"));
    m_model = new QLineEdit(settings.model(), this);
    m_model->setObjectName(QStringLiteral("claudeCodeModel"));
    m_model->setPlaceholderText(Localization::string(QStringLiteral("Claude Code's default")));
    m_model->setFont(SettingsControls::monospace());
    form->addRow(modelLabel, settingAnchor(m_model, modelLabel));
    connect(m_model, &QLineEdit::returnPressed, this, &ClaudeCodeSettingsView::commit);

    auto* checkRow = new QHBoxLayout;
    m_check = new QPushButton(checkTitle(false), this);
    m_check->setObjectName(QStringLiteral("claudeCodeCheck"));
    checkRow->addWidget(m_check, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_note = SettingsControls::secondaryCaption(QString(), this);
    m_note->setObjectName(QStringLiteral("claudeCodeNote"));
    // Stays hidden until the first version check answers.
    m_note->hide();
    checkRow->addWidget(m_note, 1, Qt::AlignVCenter);
    layout->addLayout(checkRow);
    connect(m_check, &QPushButton::clicked, this, &ClaudeCodeSettingsView::check);

    layout->addWidget(SettingsControls::secondaryCaption(
        Localization::string(QStringLiteral(
            "Uses the claude command that Claude Code installs, with the login and plan you already have; no API key. "
            "It runs without tools, so it can answer but cannot read or change files. A model alias such as sonnet or "
            "opus overrides the tool's default.")),
        this));
    showStatus();
}

ClaudeCodeSettingsView::~ClaudeCodeSettingsView()
{
    *m_alive = false;
}

void ClaudeCodeSettingsView::commit()
{
    // A field that differs from the stored value only by surrounding blanks is stored again: the
    // setter trims, and the engine starts afresh either way.
    ClaudeCodeSettings settings = m_engine.settings();
    if (m_command->text() != settings.executable())
        settings.setExecutable(m_command->text());
    if (m_model->text() != settings.model())
        settings.setModel(m_model->text());
    // The fields show back what the settings now hold, so a typed " opus " reads "opus" after
    // Return.
    m_command->setText(settings.executable());
    m_model->setText(settings.model());
    showStatus();
}

void ClaudeCodeSettingsView::check()
{
    // Committing first makes the check run against what the fields show, not against older stored
    // values.
    commit();
    setChecking(true);
    std::weak_ptr<bool> alive = m_alive;
    m_engine.version([this, alive](const ClaudeCodeEngine::VersionCheck& answer) {
        if (alive.expired())
            return;
        // The answer holds either the agent's version text or an AssistantError, which the router
        // turns into readable text.
        if (const auto* text = std::get_if<QString>(&answer))
            m_note->setText(*text);
        else
            m_note->setText(m_router.describe(std::get<AssistantError>(answer)));
        m_note->show();
        setChecking(false);
        // The status is worked out again once the answer has come.
        showStatus();
    });
}

void ClaudeCodeSettingsView::showStatus()
{
    // A message from the router means a problem: the dot takes the problem colour and the message
    // shows in caption font. With no message, the label shows the resolved executable in
    // monospace, or nothing when none resolves.
    const std::optional<QString> message = m_router.statusMessage(AssistantSettings::Provider::claudeCode);
    m_dot->setColour(message ? StatusDot::problem() : StatusDot::ready());
    if (message) {
        m_status->setFont(SettingsResultDelegate::captionFont(font()));
        m_status->setText(*message);
    } else {
        m_status->setFont(SettingsControls::monospace());
        m_status->setText(m_engine.settings().resolvedExecutable().value_or(QString()));
    }
}

void ClaudeCodeSettingsView::setChecking(bool checking)
{
    m_check->setText(checkTitle(checking));
    // While a check runs, the button stays disabled, so a second click cannot start another
    // request.
    m_check->setEnabled(!checking);
}

} // namespace pelko
