#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace pelko {

// One item of an app's menu bar: its title, the titles of the menus above it (top-level menu
// first), its key shortcut as the app shows it, and the reader's handle for pressing it.
struct MenuItemEntry {
    QString title;
    QStringList path;
    QString shortcut{};
    quint64 element = 0;

    bool operator==(const MenuItemEntry&) const = default;
};

// Reads and presses the menu items of another app's menu bar. On Linux: the accessibility bus
// (AT-SPI), which apps serve while the desktop's accessibility switch is on.
class MenuBarReader {
public:
    virtual ~MenuBarReader() = default;

    // The menu items of the app with process `pid`, in menu order; empty when it shows none.
    // Waits for the app's answers, so it runs on a worker thread.
    virtual std::vector<MenuItemEntry> read(qint64 pid) = 0;
    // Brings the app to the front and presses the item; false when the item is gone or refused.
    // Main thread.
    virtual bool press(qint64 pid, const MenuItemEntry& entry) = 0;
};

} // namespace pelko
