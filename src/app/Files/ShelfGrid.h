#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

#include <functional>

namespace pelko {

class IconCache;
class ShelfItems;

// The parked files as a list model for the shelf's grid. Dragging out copies: the drag carries the
// files as text/uri-list (QMimeData::setUrls) and the shelf keeps them. A file that went away stays
// listed, drawn dimmed with a tooltip that says so, and is left out of drags.
class ShelfListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { PathRole = Qt::UserRole + 1, ExistsRole };

    ShelfListModel(ShelfItems& items, IconCache* icons, QObject* parent = nullptr);

    // Call after the items changed.
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;

    // The label of an item: its name on one line (a newline in a name shows as a return sign).
    static QString label(const QString& path);
    // The tooltip: the full path, and a note when nothing is there any more.
    static QString tooltip(const QString& path, bool exists);

private:
    ShelfItems& m_items;
    IconCache* m_icons;
};

// One cell of the grid, 76 by 84: the file's icon (48 by 48) above its name, one line, cut in the
// middle, in the secondary text colour.
class ShelfItemDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kWidth = 76;
    static constexpr int kHeight = 84;

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The grid: a flow of cells, selectable, that offers its files to other apps as copies and says
// when a drag out starts and ends (the shelf stays open meanwhile).
class ShelfGrid final : public QListView {
    Q_OBJECT
public:
    explicit ShelfGrid(QWidget* parent = nullptr);

    std::function<void()> onDragStarted;
    std::function<void()> onDragEnded;

protected:
    void startDrag(Qt::DropActions supportedActions) override;
};

} // namespace pelko
