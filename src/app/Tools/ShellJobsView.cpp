/*
 * Builds the Shell Jobs window body and keeps one ShellJobRow per listed job in step with
 * ShellJobs: each listChanged runs syncRows, which reuses rows of jobs still listed, makes rows
 * for new ones and deletes the rest. Rows sit in a vertical layout inside a scroll area, ahead of
 * a trailing stretch that keeps them packed at the top. showWindow hands the window service a
 * factory for this view and a close action that cancels running jobs.
 */
#include "app/Tools/ShellJobsView.h"

#include "app/App/UtilityWindows.h"
#include "app/Tools/ShellJobRow.h"
#include "app/Tools/ShellJobs.h"
#include "core/i18n/Localization.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace pelko {

namespace {

QWidget* emptyPanel(QWidget* parent)
{
    return emptyStatePanel(parent, new QLabel(Localization::string(QStringLiteral("No shell jobs"))),
                           wrappingCaption(Localization::string(QStringLiteral("Type > followed by a command in Pelko.")), nullptr));
}

} // namespace

ShellJobsView::ShellJobsView(ShellJobs& jobs, Preferences& prefs, Clock& clock, Clipboard& clipboard, QWidget* parent)
    : QWidget(parent), m_jobs(jobs), m_prefs(prefs), m_clock(clock), m_clipboard(clipboard)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->setContentsMargins(20, 20, 20, 20);

    QPushButton* clear = addTitleRow(layout, this, Localization::string(QStringLiteral("Shell Jobs")),
                                     Localization::string(QStringLiteral("Clear Finished")), QStringLiteral("clearFinished"));
    // Only finished jobs go; the resulting listChanged then removes their rows.
    connect(clear, &QPushButton::clicked, this, [this] { m_jobs.clearFinished(); });

    layout->addWidget(wrappingCaption(Localization::string(QStringLiteral(
                                  "Jobs stream output here until they finish or reach their time limit. Closing this window "
                                  "cancels unfinished jobs. Nothing reopens automatically. Output stays in memory, with the "
                                  "last 64 KB of each stream shown.")),
                              this));
    m_empty = emptyPanel(this);
    layout->addWidget(m_empty);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* list = new QWidget(scroll);
    m_rowLayout = new QVBoxLayout(list);
    m_rowLayout->setSpacing(20);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch stays the last item because syncRows inserts rows from index 0 upward, so rows
    // always land above it.
    m_rowLayout->addStretch(1);
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);

    connect(&m_jobs, &ShellJobs::listChanged, this, [this] { syncRows(); });
    // This first call covers jobs that were listed before the view was made.
    syncRows();
}

std::vector<ShellJobRow*> ShellJobsView::rows() const
{
    std::vector<ShellJobRow*> out;
    // The stretch item has no widget, and qobject_cast of a null pointer gives null, so only rows
    // are collected.
    for (int i = 0; i < m_rowLayout->count(); ++i)
        if (auto* row = qobject_cast<ShellJobRow*>(m_rowLayout->itemAt(i)->widget()))
            out.push_back(row);
    return out;
}

void ShellJobsView::syncRows()
{
    // Rows of jobs still listed are kept (with their selection and timer); the rest go.
    std::map<const ShellJob*, ShellJobRow*> existing;
    // Every row is taken out of the layout first, so the loop below can reinsert kept rows at
    // their new positions without leaving duplicates.
    for (ShellJobRow* row : rows()) {
        m_rowLayout->removeWidget(row);
        existing.emplace(&row->job(), row);
    }
    int position = 0;
    for (const std::shared_ptr<ShellJob>& job : m_jobs.jobs()) {
        ShellJobRow* row = nullptr;
        if (const auto it = existing.find(job.get()); it != existing.end()) {
            row = it->second;
            existing.erase(it);
        } else {
            // New rows are parented to the list widget inside the scroll area, the widget this
            // layout manages.
            row = new ShellJobRow(job, m_prefs, m_clock, m_clipboard, m_rowLayout->parentWidget());
        }
        m_rowLayout->insertWidget(position++, row);
        // A widget added to a parent that is already visible stays hidden until shown.
        row->show();
    }
    // What is left in the map belongs to jobs no longer listed; these rows were already taken out
    // of the layout above.
    for (auto& [job, row] : existing)
        delete row;
    m_empty->setVisible(m_jobs.jobs().empty());
}

void ShellJobsView::showWindow(UtilityWindows& windows, ShellJobs& jobs, Preferences& prefs, Clock& clock,
                               Clipboard& clipboard)
{
    // Both lambdas capture references and run later, so jobs, prefs, clock and clipboard must
    // outlive the window.
    windows.show(QString::fromLatin1(ShellJobs::kWindowId), Localization::string(QStringLiteral("Shell Jobs")),
                 QSize(820, 580), [&jobs] { jobs.cancelRunning(); },
                 [&jobs, &prefs, &clock, &clipboard]() -> std::unique_ptr<QWidget> {
                     return std::make_unique<ShellJobsView>(jobs, prefs, clock, clipboard);
                 });
}

} // namespace pelko
