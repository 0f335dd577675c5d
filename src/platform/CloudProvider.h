#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace pelko {

// The cloud drive that keeps files online and downloads them on request. On Linux no such
// drive is known (NoCloudDrive: every file lies outside one); tests use FakeCloudProvider.
class CloudProvider {
public:
    enum class Download { unknown, notDownloaded, downloaded /* a local copy, maybe not the newest */, current };

    struct Status {
        bool isCloudItem = false;
        Download download = Download::unknown;
        bool downloading = false;
        bool uploading = false;
        std::optional<bool> uploaded{};
        std::optional<QString> downloadError{}; // the description of a failed download
    };

    virtual ~CloudProvider() = default;
    // The cloud drive's folder, where there is one.
    virtual std::optional<QString> folder() const = 0;
    // None when the values cannot be read (`error` says why).
    virtual std::optional<Status> status(const QString& path, QString* error) = 0;
    // Asks the drive to download the item; none when accepted, else the drive's description.
    virtual std::optional<QString> startDownload(const QString& path) = 0;

    // Follows the download progress the drive publishes for one item, as fractions from 0 to 1;
    // `progress` may be called on any thread. Returns the token that unsubscribe() ends, or 0
    // when the drive publishes no progress.
    using Progress = std::function<void(double fraction)>;
    virtual int subscribe(const QString& path, Progress progress)
    {
        (void)path;
        (void)progress;
        return 0;
    }
    virtual void unsubscribe(int token) { (void)token; }
};

// The label of an item's cloud state in a file row, or none outside the cloud drive.
std::optional<QString> cloudStatusLabel(CloudProvider& provider, const QString& path);

} // namespace pelko
