#pragma once

#include "app/Apps/LaunchpadOrder.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

namespace pelko {

class AppServices;
class IconCache;
class IconLookup;

// The app grid: a resizable window titled "Apps" with a filter field, a three-way sort control
// (stored under "launchpadSort") and a grid of app icons. A click on an app opens it, counts one
// use and closes the window; headings cannot be clicked. The window reads the index each time it
// reloads and observes nothing.
class LaunchpadWindow final : public QObject {
    Q_OBJECT
public:
    LaunchpadWindow(AppServices& services, IconLookup* icons);
    ~LaunchpadWindow() override;

    void show();
    void close();
    // show() when closed, close() when open.
    void toggle();
    bool isOpen() const { return m_panel != nullptr; }

    LaunchpadOrder::Sort sort() const;
    const std::vector<AppEntry>& shown() const { return m_shown; }
    QWidget* panel() const { return m_panel; }
    QLineEdit* filterField() const { return m_field; }

    // What a click on a cell does; ignored for a heading or an index outside the grid.
    void launch(int index);
    void setSort(int segment);

private:
    void build();
    void reload(const QString& filter);
    void filterChanged();

    AppServices& m_services;
    std::unique_ptr<IconCache> m_icons; // absent without a lookup
    QPointer<QWidget> m_panel;
    QPointer<QLineEdit> m_field;
    QPointer<QListWidget> m_grid;
    QPointer<QButtonGroup> m_sortControl;
    std::vector<AppEntry> m_shown;
};

} // namespace pelko
