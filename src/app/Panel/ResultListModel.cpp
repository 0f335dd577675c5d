/*
 * Holds the copy of rows the result list paints, together with the selection and the selected
 * row's quick actions, as a flat Qt list model. setRows replaces everything with a model reset and
 * drops the quick actions. Selection and quick-action changes emit dataChanged only for the rows
 * they touch. data() serves the display, tooltip and accessibility text, and heading() shows
 * "Results" in place of section names in privacy mode.
 */
#include "app/Panel/ResultListModel.h"

#include "app/Panel/ResultDelegateLayout.h"
#include "core/i18n/Localization.h"

namespace pelko {

namespace {
// A shared empty vector lets quickActions return a reference for rows that are not selected.
const std::vector<QuickAction> kNoActions;
} // namespace

void ResultListModel::setRows(std::vector<ResultItem> rows, bool privacyMode)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_privacy = privacyMode;
    m_quickActions.clear();
    endResetModel();
}

void ResultListModel::rowChanged(int row)
{
    // Out-of-range rows, including -1 for no selection, are ignored, so callers can pass the old
    // or new selection freely.
    if (row >= 0 && row < int(m_rows.size()))
        emit dataChanged(index(row), index(row));
}

void ResultListModel::setSelectedIndex(int selected)
{
    // For example, with 3 rows both 5 and -2 become -1, meaning no selection.
    if (selected < 0 || selected >= int(m_rows.size()))
        selected = -1;
    if (selected == m_selected)
        return;
    const int old = m_selected;
    m_selected = selected;
    // Quick actions belong to the selected row, so a move drops them until setQuickActions
    // supplies the new row's. Both the old and the new row then repaint.
    m_quickActions.clear();
    rowChanged(old);
    rowChanged(selected);
}

void ResultListModel::setQuickActions(std::vector<QuickAction> actions)
{
    m_quickActions = std::move(actions);
    rowChanged(m_selected);
}

const std::vector<QuickAction>& ResultListModel::quickActions(int row) const
{
    return row == m_selected ? m_quickActions : kNoActions;
}

std::optional<QString> ResultListModel::heading(int row) const
{
    // There is no bounds check here, so row must be a valid index.
    const std::optional<QString>& section = m_rows[size_t(row)].section;
    if (!section)
        return std::nullopt;
    return m_privacy ? Localization::string(QStringLiteral("Results")) : *section;
}

int ResultListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const ResultItem& item = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return item.title;
    case Qt::ToolTipRole:
        return ResultDelegateLayout::tooltip(item);
    case Qt::AccessibleDescriptionRole: {
        const QString value = ResultDelegateLayout::accessibleValue(item);
        const QString hint = ResultDelegateLayout::accessibleHint(item);
        // The value and hint are joined as "value. hint"; with an empty value only the hint is
        // returned.
        return value.isEmpty() ? hint : value + QStringLiteral(". ") + hint;
    }
    default:
        return {};
    }
}

} // namespace pelko
