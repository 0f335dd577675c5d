#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

// A button of a live status-card row. `run` returns none, or the message to show when it failed.
struct ConnectionAction {
    QString id{};
    QString title{};
    std::function<std::optional<QString>()> run{};
};

// One row of a live status card (file activity, transfers, the file search check).
struct ConnectionRow {
    QString id{};
    QString title{};
    QString detail{};
    QString symbol{};
    std::vector<ConnectionAction> actions{};
    bool selected = false;
};

} // namespace pelko
