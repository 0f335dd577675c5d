#include "app/Commands/CommandDiagnosticsView.h"

#include "app/App/UtilityWindows.h"
#include "app/Commands/CommandDiagnostics.h"
#include "app/Model/PrivacyMode.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/util/Clock.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <set>

namespace pelko {

namespace {

QLabel* diagnosticsText(const QString& text, QWidget* parent, bool secondary)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    if (secondary)
        label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// The raw text of one stream: caption size, monospaced, selectable.
QLabel* streamText(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(label->font().pointSizeF() * 0.85);
    label->setFont(font);
    return label;
}

QWidget* diagnosticsEmptyPanel(QWidget* parent)
{
    QWidget* panel = emptyStatePanel(
        parent, diagnosticsText(Localization::string(QStringLiteral("No commands recorded")), nullptr, false),
        diagnosticsText(Localization::string(QStringLiteral("Run a script, then return here to inspect its outcome.")), nullptr, true));
    static_cast<QVBoxLayout*>(panel->layout())->addStretch(1);
    return panel;
}

// One attempt: its command and status, and when expanded the summary line and, where allowed,
// both streams.
class DiagnosticsEntryRow final : public QWidget {
public:
    DiagnosticsEntryRow(const CommandDiagnostics::Entry& entry, const QString& summary, bool showStreams, bool expanded,
                        std::function<void(bool)> toggled, QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("entry"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        auto* label = new QHBoxLayout;
        auto* toggle = new QToolButton(this);
        toggle->setObjectName(QStringLiteral("toggle"));
        toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        toggle->setAutoRaise(true);
        toggle->setCheckable(true);
        toggle->setChecked(expanded);
        toggle->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
        toggle->setText(entry.command);
        label->addWidget(toggle);
        label->addStretch(1);
        QLabel* status = diagnosticsText(entry.status, this, true);
        status->setObjectName(QStringLiteral("status"));
        status->setWordWrap(false);
        label->addWidget(status);
        layout->addLayout(label);

        auto* details = new QWidget(this);
        details->setObjectName(QStringLiteral("details"));
        auto* lines = new QVBoxLayout(details);
        lines->setContentsMargins(22, 0, 0, 0);
        QLabel* line = diagnosticsText(summary, details, false);
        line->setObjectName(QStringLiteral("summary"));
        lines->addWidget(line);
        if (showStreams) {
            QLabel* out = streamText(entry.standardOutput.isEmpty() ? QStringLiteral("No stdout") : entry.standardOutput, details);
            out->setObjectName(QStringLiteral("stdout"));
            lines->addWidget(out);
            QLabel* err = streamText(entry.standardError.isEmpty() ? QStringLiteral("No stderr") : entry.standardError, details);
            err->setObjectName(QStringLiteral("stderr"));
            lines->addWidget(err);
        }
        details->setVisible(expanded);
        layout->addWidget(details);
        connect(toggle, &QToolButton::toggled, this, [toggle, details, toggled = std::move(toggled)](bool open) {
            toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
            details->setVisible(open);
            toggled(open);
        });
    }
};

} // namespace

CommandDiagnosticsView::CommandDiagnosticsView(CommandDiagnostics& diagnostics, Preferences& prefs, Clock& clock, QWidget* parent)
    : QWidget(parent), m_diagnostics(diagnostics), m_prefs(prefs), m_clock(clock)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(14);
    layout->setContentsMargins(20, 20, 20, 20);

    QPushButton* clear = addTitleRow(layout, this, Localization::string(QStringLiteral("Command Diagnostics")),
                                     Localization::string(QStringLiteral("Clear")), QStringLiteral("clear"));
    connect(clear, &QPushButton::clicked, this, [this] { m_diagnostics.clear(); });

    layout->addWidget(diagnosticsText(
        Localization::string(QStringLiteral("Last 20 script runs in this session. No query or environment is logged. Output is "
                                            "kept only in memory, limited to 8 KB per stream, and hidden by default.")),
        this, true));
    m_reveal = new QCheckBox(Localization::string(QStringLiteral("Reveal raw output (may contain sensitive information)")), this);
    m_reveal->setObjectName(QStringLiteral("reveal"));
    connect(m_reveal, &QCheckBox::toggled, this, [this] { syncRows(); });
    layout->addWidget(m_reveal);

    m_empty = diagnosticsEmptyPanel(this);
    layout->addWidget(m_empty, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("list"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_list = scroll;
    auto* list = new QWidget(scroll);
    m_rowLayout = new QVBoxLayout(list);
    m_rowLayout->setSpacing(8);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->addStretch(1);
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);

    connect(&m_diagnostics, &CommandDiagnostics::changed, this, [this] { syncRows(); });
    m_privacyObserver = m_prefs.observe(QString::fromLatin1(PrivacyMode::kKey), [this](const QString&) { syncRows(); });
    syncRows();
}

CommandDiagnosticsView::~CommandDiagnosticsView()
{
    m_prefs.removeObserver(m_privacyObserver);
}

QString CommandDiagnosticsView::summary(const QString& operation, const QString& status, double seconds, const Clock& clock)
{
    return operation + QStringLiteral(" · ") + status + QStringLiteral(" · ") + clock.locale().toString(seconds, 'f', 2)
           + QStringLiteral(" s");
}

void CommandDiagnosticsView::syncRows()
{
    // Rows are few (at most 20) and cheap: they are built anew on every change, keeping which
    // ones the user expanded.
    std::set<QUuid> listed;
    for (const CommandDiagnostics::Entry& entry : m_diagnostics.entries())
        listed.insert(entry.id);
    std::erase_if(m_expanded, [&listed](const QUuid& id) { return !listed.contains(id); });
    while (m_rowLayout->count() > 1) {
        QLayoutItem* item = m_rowLayout->takeAt(0);
        delete item->widget();
        delete item;
    }
    const bool showStreams = m_reveal->isChecked() && !PrivacyMode::isOn(m_prefs);
    int position = 0;
    for (const CommandDiagnostics::Entry& entry : m_diagnostics.entries()) {
        const QUuid id = entry.id;
        auto* row = new DiagnosticsEntryRow(
            entry, summary(entry.operation, entry.status, entry.duration, m_clock), showStreams, m_expanded.contains(id),
            [this, id](bool open) {
                if (open)
                    m_expanded.insert(id);
                else
                    m_expanded.erase(id);
            },
            m_rowLayout->parentWidget());
        m_rowLayout->insertWidget(position++, row);
    }
    m_empty->setVisible(m_diagnostics.entries().empty());
    m_list->setVisible(!m_diagnostics.entries().empty());
}

void CommandDiagnosticsView::showWindow(UtilityWindows& windows, CommandDiagnostics& diagnostics, Preferences& prefs, Clock& clock)
{
    windows.show(QString::fromLatin1(kWindowId), Localization::string(QStringLiteral("Command Diagnostics")), QSize(820, 580), {},
                 [&diagnostics, &prefs, &clock]() -> std::unique_ptr<QWidget> {
                     return std::make_unique<CommandDiagnosticsView>(diagnostics, prefs, clock);
                 });
}

} // namespace pelko
