/*
 * Lets the user pick one of the bundled model choices and manage its download. The chosen entry is
 * stored in the engine's model list. The page then shows exactly one of four states: download
 * progress, the model on disk with its size and a Remove button, a Download button with the last
 * error, or the engine's reason why nothing can be downloaded. refresh reads the disk state for
 * the current choice and then calls sync. sync sets visibility from that disk state plus the
 * engine's live progress, loading flag and ability to download, and it also runs on every
 * stateChanged from the engine. The download callback checks a QPointer, so a view destroyed
 * during a download is left alone.
 */
#include "app/Settings/BundledModelSettingsView.h"

#include "app/Quick/QuickText.h"
#include "app/Settings/SettingAnchor.h"
#include "app/Settings/SettingsControls.h"
#include "app/Settings/StatusDot.h"
#include "core/assistant/BundledModelEngine.h"
#include "core/assistant/Intelligence.h"
#include "core/i18n/Localization.h"
#include "core/text/ByteCount.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace pelko {

namespace {

// Makes a margin-free row widget and hands its layout back through the reference parameter.
QWidget* horizontalRow(QWidget* parent, QHBoxLayout*& layout)
{
    auto* widget = new QWidget(parent);
    layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    return widget;
}

} // namespace

// The current choice is read once from the engine's model list; later changes go through choose.
BundledModelSettingsView::BundledModelSettingsView(BundledModelEngine& engine, Intelligence& router,
                                                   const QString& home, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_router(router), m_choice(engine.models().choice())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    const QString modelLabel = Localization::string(QStringLiteral("Model"));
    m_picker = new QComboBox(this);
    m_picker->setObjectName(QStringLiteral("bundledModel"));
    // Each entry's data is the choice id, which choose matches against the choices.
    for (const BundledModel::Choice& choice : BundledModel::choices())
        m_picker->addItem(choice.name + QStringLiteral(" · ") + choice.sizeLabel(), choice.id);
    // An id that is not among the choices gives index -1, so no entry is selected.
    m_picker->setCurrentIndex(m_picker->findData(m_choice.id));
    form->addRow(modelLabel, settingAnchor(m_picker, modelLabel));
    connect(m_picker, &QComboBox::activated, this, &BundledModelSettingsView::choose);

    m_note = SettingsControls::secondaryCaption(m_choice.note, this);
    layout->addWidget(m_note);

    // The download's progress.
    m_progressRow = new QWidget(this);
    auto* progressLayout = new QVBoxLayout(m_progressRow);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    m_progress = new QProgressBar(m_progressRow);
    // The range of 0 to 1000 gives tenths of a percent: sync maps a progress of 0.4567 to 456.
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progressLabel = SettingsControls::captionLabel(QString(), m_progressRow);
    progressLayout->addWidget(m_progress);
    progressLayout->addWidget(m_progressLabel);
    layout->addWidget(m_progressRow);

    // The model on disk.
    auto* diskForm = new QFormLayout;
    QHBoxLayout* diskLayout = nullptr;
    m_diskRow = horizontalRow(this, diskLayout);
    // The dot always shows the ready state, because the row is only visible while the model is on
    // disk.
    diskLayout->addWidget(new StatusDot(StatusDot::ready(), m_diskRow), 0, Qt::AlignVCenter);
    m_size = new QLabel(m_diskRow);
    diskLayout->addWidget(m_size, 0, Qt::AlignVCenter);
    diskLayout->addStretch(1);
    const QString removeLabel = Localization::string(QStringLiteral("Remove"));
    m_remove = new QPushButton(removeLabel, m_diskRow);
    m_remove->setObjectName(QStringLiteral("bundledModelRemove"));
    diskLayout->addWidget(settingAnchor(m_remove, removeLabel), 0, Qt::AlignVCenter);
    const QString diskLabel = Localization::string(QStringLiteral("On disk"));
    m_diskTitle = new QLabel(diskLabel, this);
    diskForm->addRow(m_diskTitle, settingAnchor(m_diskRow, diskLabel));
    layout->addLayout(diskForm);
    connect(m_remove, &QPushButton::clicked, this, [this] {
        // After removal, refresh rereads the disk state, so the page switches away from the
        // on-disk row.
        m_engine.remove(m_choice);
        refresh();
    });

    // The download button with the last failure, or why nothing can be downloaded.
    QHBoxLayout* downloadLayout = nullptr;
    m_downloadRow = horizontalRow(this, downloadLayout);
    m_download = new QPushButton(m_downloadRow);
    m_download->setObjectName(QStringLiteral("bundledModelDownload"));
    downloadLayout->addWidget(m_download, 0, Qt::AlignVCenter);
    m_error = SettingsControls::captionLabel(QString(), m_downloadRow);
    QPalette red = m_error->palette();
    red.setColor(QPalette::WindowText, QColor(255, 59, 48));
    m_error->setPalette(red);
    downloadLayout->addWidget(m_error, 1, Qt::AlignVCenter);
    layout->addWidget(m_downloadRow);
    connect(m_download, &QPushButton::clicked, this, &BundledModelSettingsView::download);
    m_unavailable = SettingsControls::captionLabel(QString(), this);
    m_unavailable->setObjectName(QStringLiteral("bundledModelUnavailable"));
    layout->addWidget(m_unavailable);

    const QString folder = QuickText::abbreviatedHome(engine.models().cache().folder(), home);
    m_explanation = SettingsControls::secondaryCaption(
        Localization::string(QStringLiteral("The download happens once, from Hugging Face, into %1; after that nothing "
                                            "leaves this computer. Remove it and the space comes back."))
            .arg(folder),
        this);
    layout->addWidget(m_explanation);

    // Engine changes re-run only sync; the disk state and size are reread only in refresh.
    connect(&m_engine, &BundledModelEngine::stateChanged, this, &BundledModelSettingsView::sync);
    refresh();
}

QString BundledModelSettingsView::progressText(const QString& name, double fraction)
{
    // Progress is clamped to 0…1 and floored, so 0.999 shows 99% and only a finished download
    // shows 100%.
    const int percent = int(std::floor(std::clamp(fraction, 0.0, 1.0) * 100.0));
    return Localization::string(QStringLiteral("Downloading %1… %2%")).arg(name).arg(percent);
}

void BundledModelSettingsView::choose(int index)
{
    const QString id = m_picker->itemData(index).toString();
    // An id that matches no choice leaves everything as it is.
    for (const BundledModel::Choice& choice : BundledModel::choices()) {
        if (choice.id != id)
            continue;
        m_choice = choice;
        m_engine.models().setChoice(choice);
        m_note->setText(choice.note);
        refresh();
        return;
    }
}

void BundledModelSettingsView::download()
{
    // The old error is cleared and the page synced before prepare starts.
    m_errorText.reset();
    sync();
    QPointer<BundledModelSettingsView> self(this);
    // When prepare finishes, the router turns any failure into text. refresh then rereads the
    // disk, so a finished download shows the on-disk row.
    m_engine.prepare([self](const std::optional<AssistantError>& failure) {
        if (!self)
            return;
        if (failure)
            self->m_errorText = self->m_router.describe(*failure);
        self->refresh();
    });
}

void BundledModelSettingsView::refresh()
{
    const BundledModel& models = m_engine.models();
    m_downloaded = models.isDownloaded(m_choice);
    m_bytes = models.bytesOnDisk(m_choice);
    sync();
}

void BundledModelSettingsView::sync()
{
    const std::optional<double> progress = m_engine.downloadProgress();
    const bool showsProgress = progress.has_value();
    // Progress takes precedence over the disk state: while a download runs, the on-disk row stays
    // hidden even if the model is there.
    const bool showsDisk = !showsProgress && m_downloaded;
    const bool offersDownload = !showsProgress && !showsDisk && m_engine.canDownload();
    const bool unavailable = !showsProgress && !showsDisk && !m_engine.canDownload();

    m_progressRow->setVisible(showsProgress);
    if (progress) {
        m_progress->setValue(int(std::floor(std::clamp(*progress, 0.0, 1.0) * 1000.0)));
        m_progressLabel->setText(progressText(m_choice.name, *progress));
    }

    m_diskRow->setVisible(showsDisk);
    m_diskTitle->setVisible(showsDisk);
    // The size text is set even while the row is hidden, so it is already current when the row
    // appears.
    m_size->setText(ByteCount::file(m_bytes, QLocale()));

    m_downloadRow->setVisible(offersDownload);
    const bool loading = m_engine.isLoading();
    // While the engine is loading, the button reads "Preparing…" and is disabled, so another
    // prepare cannot be started from this button.
    m_download->setText(loading ? Localization::string(QStringLiteral("Preparing…"))
                                : Localization::string(QStringLiteral("Download %1")).arg(m_choice.sizeLabel()));
    m_download->setEnabled(!loading);
    m_error->setText(m_errorText.value_or(QString()));
    m_error->setVisible(m_errorText.has_value());

    m_unavailable->setVisible(unavailable);
    // Shows the engine's status message, or empty text when it gives none.
    if (unavailable)
        m_unavailable->setText(m_engine.statusMessage().value_or(QString()));
}

} // namespace pelko
