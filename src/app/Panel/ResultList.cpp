/*
 * Shows PaletteModel's results in a list view whose rows ResultDelegate paints from a private row
 * model, m_rows. The list never takes focus and only mirrors the model. Result changes and privacy
 * toggles rebuild the rows through reload(). Selection changes select and scroll through
 * followSelection(), and mode changes recompute the quick actions. A left press and release on the
 * same row runs the quick action under the pointer or else reports rowClicked, and entering a new
 * row reports rowEntered to ViewActions.
 */
#include "app/Panel/ResultList.h"

#include "app/Model/PaletteModel.h"
#include "app/Model/PrivacyMode.h"
#include "app/Panel/ResultListAccessibility.h"
#include "app/Panel/ViewActions.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "platform/IconCache.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace pelko {

namespace {
constexpr int kPadding = 8;
} // namespace

ResultList::ResultList(PaletteModel& model, Preferences& prefs, IconCache& icons, ViewActions& actions, QWidget* parent)
    : QListView(parent), m_model(model), m_prefs(prefs), m_actions(actions)
{
    installResultListAccessibility();
    // The delegate reads m_rows, so it paints the privacy-masked copies rather than the model's
    // own items.
    m_delegate = std::make_unique<ResultDelegate>(m_rows, icons);
    // File rows draw a placeholder until their icon has been read.
    connect(&icons, &IconCache::iconReady, viewport(), [this] { viewport()->update(); });
    m_delegate->setLook(RowLook::fromPreferences(prefs, palette()));
    setModel(&m_rows);
    setItemDelegate(m_delegate.get());
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(false);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    // Each row's height already ends with a kRowGap, so the bottom margin drops by that gap (8 − 4
    // = 4) to keep the padding even.
    setViewportMargins(kPadding, kPadding, kPadding, kPadding - ResultDelegate::kRowGap);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setAccessibleName(Localization::string(QStringLiteral("Results")));
    // Because scrolling is per pixel, one arrow step moves 12 pixels.
    verticalScrollBar()->setSingleStep(12);

    connect(&model, &PaletteModel::changed, this, [this](PaletteModel::Field field) {
        using F = PaletteModel::Field;
        switch (field) {
        case F::results:
            reload();
            break;
        case F::selectedIndex:
            followSelection();
            break;
        case F::mode:
            updateQuickActions();
            break;
        default:
            break;
        }
    });
    // A change to the privacy setting rebuilds the rows so that masking switches at once. The
    // destructor removes this observer.
    m_privacyObserver = prefs.observe(QString::fromLatin1(PrivacyMode::kKey), [this](const QString&) { reload(); });
    reload();
}

ResultList::~ResultList()
{
    m_prefs.removeObserver(m_privacyObserver);
}

bool ResultList::privacyOn() const
{
    return PrivacyMode::isOn(m_prefs);
}

// Row heights depend on the look, so the layout is redone as well as the paint.
void ResultList::setLook(const RowLook& look)
{
    m_delegate->setLook(look);
    scheduleDelayedItemsLayout();
    viewport()->update();
}

int ResultList::contentHeight() const
{
    // The padding is 2 × 8 − 4 = 12, plus every row. For example, one heading row (82) and two
    // plain rows (54 each) give 202. Row heights do not depend on the option's width, so an empty
    // option is enough here.
    int height = 2 * kPadding - ResultDelegate::kRowGap;
    QStyleOptionViewItem option;
    for (int row = 0; row < m_rows.rowCount(); ++row)
        height += m_delegate->sizeHint(option, m_rows.index(row)).height();
    return height;
}

void ResultList::reload()
{
    std::vector<ResultItem> shown;
    shown.reserve(m_model.results().size());
    // Each row is masked by PrivacyMode before it is shown.
    for (const ResultItem& row : m_model.results())
        shown.push_back(PrivacyMode::present(m_prefs, row));
    m_rows.setRows(std::move(shown), privacyOn());
    // Row numbers may now name other items, so the hover is forgotten and the next move reports
    // afresh.
    m_hoveredRow = -1;
    followSelection();
}

void ResultList::updateQuickActions()
{
    const int selected = m_rows.selectedIndex();
    if (selected < 0)
        return;
    // Quick actions are cleared when ViewActions says this privacy state and mode show none.
    if (!ViewActions::showsQuickActions(true, privacyOn(), m_model.mode())) {
        m_rows.setQuickActions({});
        return;
    }
    // Built from the model's row: the masked copy the list shows never carries actions.
    const std::vector<ResultItem>& results = m_model.results();
    // Checked against the model's results, since m_rows could differ in length.
    if (selected < int(results.size()))
        m_rows.setQuickActions(m_actions.quickActions(results[size_t(selected)]));
}

void ResultList::followSelection()
{
    // m_rows takes the model's selected index first, so updateQuickActions reads the new
    // selection.
    const int index = m_model.selectedIndex();
    m_rows.setSelectedIndex(index);
    updateQuickActions();
    if (const std::optional<int> target = ViewActions::scrollTarget(index, m_rows.rowCount())) {
        const QModelIndex modelIndex = m_rows.index(*target);
        // The item view's own current index keeps assistive technologies told which row is selected.
        selectionModel()->setCurrentIndex(modelIndex, QItemSelectionModel::ClearAndSelect);
        scrollTo(modelIndex, QAbstractItemView::EnsureVisible);
    } else {
        // Without a target, the view drops its selection too, so the item view marks no row as
        // current.
        selectionModel()->clearSelection();
    }
}

void ResultList::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    const int row = index.isValid() ? index.row() : -1;
    // Moves inside the same row report nothing. Entering the already selected row records the
    // hover but does not report it.
    if (row != m_hoveredRow) {
        m_hoveredRow = row;
        if (row >= 0 && row != m_model.selectedIndex())
            m_actions.rowEntered(row, event->globalPosition());
    }
}

void ResultList::leaveEvent(QEvent* event)
{
    m_hoveredRow = -1;
    QListView::leaveEvent(event);
}

void ResultList::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // Only a left press on a row is remembered. The base handler is not called, so the view's own
    // press handling, which would change selection, does not run.
    m_pressedRow = event->button() == Qt::LeftButton && index.isValid() ? index.row() : -1;
    event->accept();
}

void ResultList::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(at);
    const int pressed = m_pressedRow;
    // Cleared before any early return so an old press can never pair with a later release.
    m_pressedRow = -1;
    event->accept();
    // A click counts only when the press and the release both land on the same row with the left
    // button.
    if (event->button() != Qt::LeftButton || !index.isValid() || index.row() != pressed)
        return;
    const int row = index.row();
    // Uses the same geometry as painting, so the hit rects are exactly the drawn buttons.
    const RowGeometry geometry = m_delegate->geometry(visualRect(index), row);
    const std::vector<QuickAction>& actions = m_rows.quickActions(row);
    for (size_t i = 0; i < actions.size() && i < geometry.quickActions.size(); ++i) {
        if (geometry.quickActions[i].contains(at)) {
            const std::function<void()> run = actions[i].run; // the rows may be rebuilt while it runs
            if (run)
                run();
            return;
        }
    }
    // A release over the heading above the row, or in the gap below it, does nothing.
    if (geometry.row.contains(at))
        m_actions.rowClicked(row);
}

void ResultList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click already ran the row; the second is not a second run.
    event->accept();
}

void ResultList::keyPressEvent(QKeyEvent* event)
{
    // Keys belong to the search field; a key that reaches the list (an assistive technology
    // pressing a row) runs the selected row or passes on.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        const int row = m_model.selectedIndex();
        // Checked against the shown rows, so a stale selected index runs nothing.
        if (row >= 0 && row < m_rows.rowCount())
            m_actions.rowClicked(row);
        return;
    }
    // Ignored so the key goes on to the parent widget.
    event->ignore();
}

} // namespace pelko
