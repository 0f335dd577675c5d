#pragma once

#include "platform/MenuBarReader.h"

#include <map>
#include <mutex>

namespace pelko {

// Menu bars that tests set per process; presses are recorded and fail for an item whose title
// is in `gone`.
class FakeMenuBarReader final : public MenuBarReader {
public:
    std::vector<MenuItemEntry> read(qint64 pid) override
    {
        const std::lock_guard lock(m_mutex);
        const auto found = menus.find(pid);
        return found == menus.end() ? std::vector<MenuItemEntry>() : found->second;
    }
    bool press(qint64 pid, const MenuItemEntry& entry) override
    {
        const std::lock_guard lock(m_mutex);
        pressed.push_back({pid, entry.title});
        return !gone.contains(entry.title);
    }

    std::map<qint64, std::vector<MenuItemEntry>> menus;
    QStringList gone;
    std::vector<std::pair<qint64, QString>> pressed;

private:
    std::mutex m_mutex;
};

} // namespace pelko
