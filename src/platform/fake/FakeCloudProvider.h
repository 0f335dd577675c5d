#pragma once

#include "platform/CloudProvider.h"

#include <map>
#include <vector>

namespace pelko {

// A cloud drive whose items and answers the test sets: an item without a status is outside
// the drive; a path in `unreadable` fails to read.
class FakeCloudProvider final : public CloudProvider {
public:
    std::map<QString, Status> items;
    std::map<QString, QString> unreadable;
    std::map<QString, QString> refusals; // startDownload refuses these paths with the text
    std::vector<QString> downloadRequests;
    std::optional<QString> drive = QStringLiteral("/home/me/Cloud");

    std::optional<QString> folder() const override { return drive; }
    std::optional<Status> status(const QString& path, QString* error) override
    {
        if (auto it = unreadable.find(path); it != unreadable.end()) {
            if (error)
                *error = it->second;
            return std::nullopt;
        }
        auto it = items.find(path);
        return it == items.end() ? Status{} : it->second;
    }
    std::optional<QString> startDownload(const QString& path) override
    {
        downloadRequests.push_back(path);
        if (auto it = refusals.find(path); it != refusals.end())
            return it->second;
        return std::nullopt;
    }

    std::map<int, std::pair<QString, Progress>> subscriptions;
    int nextToken = 1;
    int subscribe(const QString& path, Progress progress) override
    {
        subscriptions[nextToken] = {path, std::move(progress)};
        return nextToken++;
    }
    void unsubscribe(int token) override { subscriptions.erase(token); }
    // Reports progress of an item to its subscribers, as the drive would.
    void publish(const QString& path, double fraction)
    {
        for (auto& [token, subscription] : subscriptions)
            if (subscription.first == path)
                subscription.second(fraction);
    }
    bool followed(const QString& path) const
    {
        for (const auto& [token, subscription] : subscriptions)
            if (subscription.first == path)
                return true;
        return false;
    }
};

} // namespace pelko
