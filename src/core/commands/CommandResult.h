#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace pelko {

// One row a list-mode script command printed (read by ScriptOutput).
struct CommandResult {
    // A further action of the row: runs the script with its own argument.
    struct Action {
        QString title{};
        QString arg{};
        std::optional<QString> confirmation{};
        bool operator==(const Action&) const = default;

        // Strict: "title" and "arg" must be strings, "confirmation" a string when present.
        static std::optional<Action> fromJson(const QJsonObject& object);
        QJsonObject toJson() const;
    };
    QString title{};
    std::optional<QString> subtitle{};
    std::optional<QString> arg{};
    std::optional<QString> icon{};
    std::optional<QString> id{};
    std::optional<QString> confirmation{};
    std::optional<QString> actionLabel{};
    std::optional<QString> path{};
    std::vector<Action> actions{};
    bool operator==(const CommandResult&) const = default;
};

} // namespace pelko
