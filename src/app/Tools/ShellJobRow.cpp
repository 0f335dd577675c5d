/*
 * Shows one shell job as a block of labels and buttons and keeps it in step with the job, the
 * privacy preference and the clock. sync rewrites every label from the job; the job's changed
 * signal, the privacy observer and construction all call it. syncTime only rewrites the elapsed or
 * total time. A one-second timer drives it, and followTicking runs that timer only while the row
 * is visible, the job is running and privacy mode is off. Cancel and Copy Output act on the shared
 * job and on the clipboard.
 */
#include "app/Tools/ShellJobRow.h"

#include "app/Model/PrivacyMode.h"
#include "app/Tools/ShellJob.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/util/Clock.h"
#include "platform/Clipboard.h"

#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelko {

namespace {

// The font is scaled from the label's default point size, also for the fixed-width font, so every
// label follows the widget's base size; for example, a 10 pt default with scale 0.85 gives 8.5 pt.
QLabel* textLabel(QWidget* parent, double scale, bool secondary, bool monospaced)
{
    auto* label = new QLabel(parent);
    // Output and paths are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    QFont font = monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : label->font();
    font.setPointSizeF(label->font().pointSizeF() * scale);
    label->setFont(font);
    // Secondary text takes the palette's placeholder colour.
    if (secondary)
        label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// Translated strings keep the printf-style placeholder, and every occurrence of it is replaced
// literally here rather than formatted.
QString withNumber(const QString& format, const QString& placeholder, const QString& number)
{
    QString text = format;
    return text.replace(placeholder, number);
}

} // namespace

ShellJobRow::ShellJobRow(std::shared_ptr<ShellJob> job, Preferences& prefs, Clock& clock, Clipboard& clipboard,
                         QWidget* parent)
    : QWidget(parent), m_job(std::move(job)), m_prefs(prefs), m_clock(clock), m_clipboard(clipboard)
{
    auto* rows = new QVBoxLayout(this);
    rows->setSpacing(8);
    rows->setContentsMargins(0, 0, 0, 0);

    auto* header = new QHBoxLayout;
    m_title = textLabel(this, 1.1, false, false);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setObjectName(QStringLiteral("title"));
    header->addWidget(m_title, 1);
    m_status = textLabel(this, 1.0, false, false);
    m_status->setObjectName(QStringLiteral("status"));
    header->addWidget(m_status);
    // Cancel is visible only while the job runs, and sync switches it.
    m_cancel = new QPushButton(Localization::string(QStringLiteral("Cancel")), this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_job->cancel(); });
    header->addWidget(m_cancel);
    // Copy Output is enabled only while there is standard output; error output is never copied.
    m_copy = new QPushButton(Localization::string(QStringLiteral("Copy Output")), this);
    m_copy->setObjectName(QStringLiteral("copyOutput"));
    connect(m_copy, &QPushButton::clicked, this, [this] { copyOutput(); });
    header->addWidget(m_copy);
    rows->addLayout(header);

    // The copy problem line stays hidden until a copy fails.
    m_copyProblem = textLabel(this, 0.85, true, false);
    m_copyProblem->setObjectName(QStringLiteral("copyProblem"));
    m_copyProblem->hide();
    rows->addWidget(m_copyProblem);
    m_folder = textLabel(this, 0.85, true, false);
    m_folder->setObjectName(QStringLiteral("folder"));
    rows->addWidget(m_folder);
    m_time = textLabel(this, 0.85, false, false);
    m_time->setObjectName(QStringLiteral("time"));
    rows->addWidget(m_time);
    // Output is selectable and wrapped, in the fixed-width font. Error output uses the smaller
    // secondary style.
    m_output = textLabel(this, 1.0, false, true);
    m_output->setObjectName(QStringLiteral("output"));
    m_output->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_output->setWordWrap(true);
    m_output->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rows->addWidget(m_output);
    m_errorOutput = textLabel(this, 0.85, true, true);
    m_errorOutput->setObjectName(QStringLiteral("errorOutput"));
    m_errorOutput->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_errorOutput->setWordWrap(true);
    rows->addWidget(m_errorOutput);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    rows->addWidget(divider);

    // The one-second tick refreshes only the time line, and followTicking starts and stops it.
    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, [this] { syncTime(); });
    connect(m_job.get(), &ShellJob::changed, this, [this] { sync(); });
    // Switching privacy mode runs sync at once. The observer is removed in the destructor, so the
    // callback, which captures this, is not called after the row is gone.
    m_privacyObserver = m_prefs.observe(QString::fromLatin1(PrivacyMode::kKey), [this](const QString&) { sync(); });
    // The first sync fills every label before the row is shown.
    sync();
}

ShellJobRow::~ShellJobRow()
{
    m_prefs.removeObserver(m_privacyObserver);
}

QString ShellJobRow::elapsedText(double seconds)
{
    // Whole seconds are shown for a running job; for example, 12.6 gives "13 s elapsed".
    return withNumber(Localization::string(QStringLiteral("%.0f s elapsed")), QStringLiteral("%.0f"),
                      QString::number(seconds, 'f', 0));
}

QString ShellJobRow::durationText(double seconds)
{
    // Two decimals are shown for a finished job; for example, 12.346 gives "12.35 s".
    return withNumber(Localization::string(QStringLiteral("%.2f s")), QStringLiteral("%.2f"), QString::number(seconds, 'f', 2));
}

void ShellJobRow::sync()
{
    // With privacy mode on, the title becomes generic and the folder, time and output lines are
    // hidden, while the status and the buttons stay.
    const bool hidden = PrivacyMode::isOn(m_prefs);
    const ShellJob& job = *m_job;
    m_title->setText(hidden ? Localization::string(QStringLiteral("Shell job")) : job.title());
    m_status->setText(job.displayStatus());
    m_cancel->setVisible(job.running());
    m_copy->setEnabled(!job.output().isEmpty());
    m_folder->setText(job.directory());
    m_output->setText(job.output());
    m_errorOutput->setText(job.errorOutput());
    m_folder->setVisible(!hidden);
    m_time->setVisible(!hidden);
    // An empty stream is hidden, so a job with no error output shows no error line.
    m_output->setVisible(!hidden && !job.output().isEmpty());
    m_errorOutput->setVisible(!hidden && !job.errorOutput().isEmpty());
    if (hidden) {
        // What is hidden is not kept in the widgets either.
        m_folder->clear();
        m_output->clear();
        m_errorOutput->clear();
    }
    // The time line and the timer follow every sync, because the job may just have ended or
    // privacy mode may have changed.
    syncTime();
    followTicking();
}

void ShellJobRow::syncTime()
{
    // Privacy mode empties the time line instead of only hiding it.
    if (PrivacyMode::isOn(m_prefs)) {
        m_time->clear();
        return;
    }
    const double seconds = m_job->seconds(m_clock.now());
    // A running job counts up to now; a finished one shows its fixed duration.
    m_time->setText(m_job->running() ? elapsedText(seconds) : durationText(seconds));
}

void ShellJobRow::followTicking()
{
    // The timer runs only when its text can change and can be seen.
    const bool wanted = isVisible() && m_job->running() && !PrivacyMode::isOn(m_prefs);
    // start() is skipped when the timer is already active, so a sync does not restart the
    // one-second interval.
    if (wanted && !m_tick.isActive())
        m_tick.start();
    else if (!wanted)
        m_tick.stop();
}

void ShellJobRow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The timer was stopped while the row was hidden, so the time is refreshed on showing before
    // the timer resumes.
    syncTime();
    followTicking();
}

void ShellJobRow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    followTicking();
}

void ShellJobRow::copyOutput()
{
    // The Availability counts as true on success. A failure shows its reason below the header, and
    // a later success clears and hides it.
    const Availability copied = m_clipboard.setText(m_job->output());
    m_copyProblem->setText(copied ? QString() : copied.reason);
    m_copyProblem->setVisible(!copied);
}

} // namespace pelko
