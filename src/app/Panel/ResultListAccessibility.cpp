/*
 * Exposes the result list to assistive technologies through a factory that Qt's accessibility
 * layer asks for each object. For a ResultList the factory builds an AccessibleResultList, whose
 * children are AccessibleResultRow objects made lazily per index and registered with QAccessible
 * so that each has a stable id. Each row reads its name and description from the list model's
 * accessible roles, its rect from the view's visual rect mapped to screen coordinates, and its
 * selected state from the model's selection. A row's actions go to the list's ViewActions, either
 * as a click or as a request for the row's actions.
 */
#include "app/Panel/ResultListAccessibility.h"

#include "app/Panel/ResultList.h"
#include "app/Panel/ViewActions.h"
#include "core/i18n/Localization.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <map>

namespace pelko {

namespace {

// Both actionNames() and doAction() go through this function, so the listed name and the matched
// name always agree.
QString actionsName()
{
    return Localization::string(QStringLiteral("Actions"));
}

// One row of the list, standing for the row at its index while that index exists.
class AccessibleResultRow final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleResultRow(ResultList* list, int row) : m_list(list), m_row(row) {}

    // A row stands for an index, not an item. Once a reload shrinks the list below it, or the list
    // is gone (the QPointer reads null), every method answers empty or does nothing.
    bool isValid() const override { return m_list && m_row < m_list->rows().rowCount(); }
    // No QObject backs a row; parent() reaches the list's own interface through the accessibility
    // layer instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_list.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const QModelIndex index = m_list->rows().index(m_row);
        switch (t) {
        case QAccessible::Name:
            return index.data(Qt::AccessibleTextRole).toString();
        case QAccessible::Description:
            return index.data(Qt::AccessibleDescriptionRole).toString();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // visualRect is in viewport coordinates, so its top-left is mapped through the viewport,
        // not the list, to reach screen coordinates.
        const QRect visual = m_list->visualRect(m_list->rows().index(m_row));
        return QRect(m_list->viewport()->mapToGlobal(visual.topLeft()), visual.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.selectable = true;
        if (!isValid())
            return s;
        s.selected = m_list->rows().isSelected(m_row);
        const QRect visual = m_list->visualRect(m_list->rows().index(m_row));
        // A row scrolled out of the viewport counts as invisible and offscreen, and so does every
        // row while the list is hidden.
        s.invisible = !m_list->isVisible() || !m_list->viewport()->rect().intersects(visual);
        s.offscreen = s.invisible;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered; any other interface type gets null.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), actionsName()}; }
    QString localizedActionName(const QString& name) const override
    {
        // The app's own "Actions" name is already localized and passes through as is; the standard
        // press action gets Qt's localized name.
        return name == actionsName() ? name : QAccessibleActionInterface::localizedActionName(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override
    {
        if (!isValid())
            return;
        if (name == pressAction())
            m_list->actions().rowClicked(m_row);
        else if (name == actionsName())
            m_list->actions().rowActionsRequested(m_row);
    }

private:
    QPointer<ResultList> m_list;
    int m_row;
};

// The list: its children are its rows, made when first asked for and kept for the list's life.
class AccessibleResultList final : public QAccessibleWidget {
public:
    explicit AccessibleResultList(ResultList* list) : QAccessibleWidget(list, QAccessible::List), m_list(list) {}
    // The accessibility layer keeps registered rows until they are deleted by id, so each cached
    // row is released here with the list's interface.
    ~AccessibleResultList() override
    {
        for (const auto& [row, id] : m_children)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return m_list->rows().rowCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Rows are cached by index, so repeated calls for one index return the same interface and
        // id. Cached rows past a shrunk list stay registered but report themselves invalid.
        auto found = m_children.find(index);
        if (found == m_children.end())
            found = m_children.emplace(index, QAccessible::registerAccessibleInterface(new AccessibleResultRow(m_list, index)))
                        .first;
        return QAccessible::accessibleInterface(found->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Only rows already made can be found; a row never asked for is not in the map and gives
        // -1.
        for (const auto& [row, id] : m_children)
            if (QAccessible::accessibleInterface(id) == child)
                return row;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The screen point is mapped into viewport coordinates, where indexAt works.
        const QModelIndex index = m_list->indexAt(m_list->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(index.row()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        // The focus child follows the model's selection rather than the keyboard focus, which
        // stays in the search field.
        const int selected = m_list->rows().selectedIndex();
        return selected >= 0 ? child(selected) : nullptr;
    }

private:
    ResultList* m_list;
    // This member is mutable because child() is const yet must create and remember rows.
    mutable std::map<int, QAccessible::Id> m_children;
};

QAccessibleInterface* resultListFactory(const QString& className, QObject* object)
{
    // Only the exact ResultList class name is accepted, and the cast then checks the object
    // itself.
    if (className != QLatin1String(ResultList::staticMetaObject.className()))
        return nullptr;
    auto* list = qobject_cast<ResultList*>(object);
    return list ? new AccessibleResultList(list) : nullptr;
}

} // namespace

void installResultListAccessibility()
{
    // A function-local static is initialized once, so however many lists call this, the factory is
    // installed a single time.
    static const bool installed = [] {
        QAccessible::installFactory(resultListFactory);
        return true;
    }();
    (void)installed;
}

} // namespace pelko
