#pragma once

#include "platform/CloudProvider.h"

namespace pelko {

// Linux has no cloud drive that keeps files online: every file lies outside one.
class NoCloudDrive final : public CloudProvider {
public:
    std::optional<QString> folder() const override { return std::nullopt; }
    std::optional<Status> status(const QString& path, QString* error) override
    {
        (void)path;
        (void)error;
        return Status{};
    }
    std::optional<QString> startDownload(const QString& path) override
    {
        (void)path;
        return QStringLiteral("There is no cloud drive on this computer.");
    }
};

} // namespace pelko
