/*
 * Presents the shelf's parked files as a list model, paints each one as a fixed-size cell with an
 * icon over a one-line name, and shows them in an icon-mode list view that only drags out. The
 * model keeps no copy of the items: every query reads the path and existence from ShelfItems by
 * row, so reload() has to follow any change to the items. Icons come from the IconCache; when one
 * finishes loading, the model reports a decoration change for that row only. A missing file stays
 * listed but cannot be dragged and is drawn dimmed.
 */
#include "app/Files/ShelfGrid.h"

#include "core/files/ShelfItems.h"
#include "core/i18n/Localization.h"
#include "platform/IconCache.h"

#include <QFileInfo>
#include <QIcon>
#include <QMimeData>
#include <QPainter>

namespace pelko {

ShelfListModel::ShelfListModel(ShelfItems& items, IconCache* icons, QObject* parent)
    : QAbstractListModel(parent), m_items(items), m_icons(icons)
{
    // Without a cache there is nothing to listen to; data() then falls back to the theme's generic
    // text icon.
    if (!m_icons)
        return;
    connect(m_icons, &IconCache::iconReady, this, [this](const QString& path) {
        // The row is looked up by path on each notice; a path that is no longer listed gives -1
        // and is ignored.
        const int row = int(m_items.paths().indexOf(path));
        if (row >= 0)
            emit dataChanged(index(row), index(row), {Qt::DecorationRole});
    });
}

void ShelfListModel::reload()
{
    // Nothing happens between begin and end because the model holds no copy; the reset only makes
    // every view ask the items again.
    beginResetModel();
    endResetModel();
}

int ShelfListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_items.count();
}

QString ShelfListModel::label(const QString& path)
{
    // fileName() is empty for a path that ends in a slash, so the whole path is shown instead.
    QString name = QFileInfo(path).fileName();
    if (name.isEmpty())
        name = path;
    // Both newline and carriage return become the return sign, so "a\nb" shows as "a", the sign,
    // "b" on one line.
    return name.replace(QLatin1Char('\n'), QChar(0x23CE)).replace(QLatin1Char('\r'), QChar(0x23CE));
}

QString ShelfListModel::tooltip(const QString& path, bool exists)
{
    if (exists)
        return path;
    return path + QLatin1Char('\n') + Localization::string(QStringLiteral("This file is no longer there."));
}

QVariant ShelfListModel::data(const QModelIndex& index, int role) const
{
    // Guards against a view asking for a row that the items dropped before reload() was called.
    if (!index.isValid() || index.row() >= m_items.count())
        return {};
    const QString& path = m_items.paths().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return label(path);
    case Qt::ToolTipRole:
        return tooltip(path, m_items.exists(index.row()));
    case Qt::DecorationRole:
        return m_icons ? m_icons->icon(path) : QIcon::fromTheme(QStringLiteral("text-x-generic"));
    case PathRole:
        return path;
    case ExistsRole:
        return m_items.exists(index.row());
    default:
        return {};
    }
}

Qt::ItemFlags ShelfListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractListModel::flags(index);
    // Only existing files get the drag flag, so the view never starts a drag from a missing file.
    if (index.isValid() && m_items.exists(index.row()))
        f |= Qt::ItemIsDragEnabled;
    return f;
}

QStringList ShelfListModel::mimeTypes() const
{
    return {QStringLiteral("text/uri-list")};
}

QMimeData* ShelfListModel::mimeData(const QModelIndexList& indexes) const
{
    QList<QUrl> urls;
    for (const QModelIndex& index : indexes) {
        // Existence is checked again because a selection can include missing files; if none
        // remain, nullptr is returned and no drag takes place.
        if (index.isValid() && m_items.exists(index.row()))
            urls << QUrl::fromLocalFile(m_items.paths().at(index.row()));
    }
    if (urls.isEmpty())
        return nullptr;
    auto* mime = new QMimeData;
    mime->setUrls(urls);
    return mime;
}

Qt::DropActions ShelfListModel::supportedDragActions() const
{
    // Copy only: a move would take the file off the shelf.
    return Qt::CopyAction;
}

void ShelfItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    // The cell is anchored at the top left of the item rectangle with the delegate's own size; the
    // grid's extra 10 pixels stay outside it.
    const QRect cell(option.rect.topLeft(), QSize(kWidth, kHeight));
    if (option.state & QStyle::State_Selected) {
        QColor selection = option.palette.color(QPalette::Highlight);
        selection.setAlphaF(0.3);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(selection);
        painter->setPen(Qt::NoPen);
        // The 1-pixel inset keeps the antialiased edge of the rounded highlight inside the cell.
        painter->drawRoundedRect(cell.adjusted(1, 1, -1, -1), 6, 6);
    }
    const bool exists = index.data(ShelfListModel::ExistsRole).toBool();
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    // An x offset of 14 centres the 48-pixel icon in the 76-pixel cell (14 + 48 + 14 = 76).
    icon.paint(painter, QRect(cell.left() + 14, cell.top() + 10, 48, 48), Qt::AlignCenter,
               exists ? QIcon::Normal : QIcon::Disabled);
    QFont font = option.font;
    font.setPointSize(10);
    painter->setFont(font);
    QColor text = option.palette.color(QPalette::PlaceholderText);
    if (!exists)
        text.setAlphaF(text.alphaF() * 0.6);
    painter->setPen(text);
    // The label spans x 2 to 74 and sits 4 pixels below the icon, which ends at y 58 (10 + 48).
    const QRect labelRect(cell.left() + 2, cell.top() + 62, 72, 18);
    const QString label = painter->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideMiddle,
                                                            labelRect.width());
    painter->drawText(labelRect, Qt::AlignHCenter | Qt::AlignVCenter, label);
    painter->restore();
}

QSize ShelfItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {kWidth, kHeight};
}

ShelfGrid::ShelfGrid(QWidget* parent) : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    // Each grid slot is 86 by 94, leaving 10 pixels between cells.
    setGridSize(QSize(ShelfItemDelegate::kWidth + 10, ShelfItemDelegate::kHeight + 10));
    setViewportMargins(5, 5, 5, 5);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    // Drops go to the shelf view around the grid.
    setAcceptDrops(false);
    // Drag events reach a scroll area through its viewport, so refusing them on the view alone
    // would not be enough.
    viewport()->setAcceptDrops(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    setItemDelegate(new ShelfItemDelegate(this));
}

void ShelfGrid::startDrag(Qt::DropActions supportedActions)
{
    if (onDragStarted)
        onDragStarted();
    // Only the copy action is offered, whatever the caller passes. onDragEnded runs once the base
    // startDrag returns, which is when the drag has finished.
    QListView::startDrag(supportedActions & Qt::CopyAction);
    if (onDragEnded)
        onDragEnded();
}

} // namespace pelko
