#pragma once

#include "app/Model/ResultItem.h"
#include "app/Panel/ViewActions.h"

#include <QAbstractListModel>

#include <vector>

namespace pelko {

// The rows the result list draws, as the list shows them (masked in privacy mode), with the
// selected index, the selected row's quick actions and whether headings read "Results". The
// list rebuilds it from the palette model; it keeps no state of its own beyond that copy.
class ResultListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setRows(std::vector<ResultItem> rows, bool privacyMode);
    // Marks the row selected; an index out of range marks none.
    void setSelectedIndex(int index);
    void setQuickActions(std::vector<QuickAction> actions);

    int selectedIndex() const { return m_selected; }
    bool isSelected(int row) const { return row == m_selected; }
    const ResultItem& rowAt(int row) const { return m_rows[size_t(row)]; }
    const std::vector<ResultItem>& rows() const { return m_rows; }
    // The quick actions of `row`: those of the selected row, none on the others.
    const std::vector<QuickAction>& quickActions(int row) const;
    // The heading drawn above `row`, none when the row has no section.
    std::optional<QString> heading(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void rowChanged(int row);

    std::vector<ResultItem> m_rows;
    std::vector<QuickAction> m_quickActions;
    int m_selected = -1;
    bool m_privacy = false;
};

} // namespace pelko
