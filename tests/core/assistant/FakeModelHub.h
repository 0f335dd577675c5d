/*
 * Stands in for the model hub so a test can play each download by hand. Each download call stores
 * a shared Download entry in downloads and returns a Handle to the caller. Nothing happens until
 * the test calls report, complete or fail on that entry. complete uses ModelHubCache to write a
 * snapshot holding one config.json under the hub's models folder, then passes the snapshot path to
 * done. The Handle and the list share the entry, so dropping the Handle sets cancelled, and later
 * results stop reaching the caller.
 */
#pragma once

#include "core/assistant/ModelHub.h"
#include "core/assistant/ModelHubCache.h"

#include <memory>
#include <vector>

namespace pelko::test {

// A model hub the test plays by hand: each download waits until the test completes it, which
// writes a snapshot holding config.json into the models folder, as the real client leaves it.
class FakeModelHub final : public ModelHub {
public:
    // Every snapshot is opened under this one commit, so a test knows which folder a completed
    // download leaves.
    static constexpr const char* kCommit = "0123456789abcdef0123456789abcdef01234567";

    struct Download {
        QString id;
        QStringList patterns;
        QStringList requiredFiles;
        Progress progress;
        std::function<void(const Result&)> done;
        bool cancelled = false;
        QString modelsFolder;

        void report(double fraction)
        {
            if (progress)
                progress(fraction);
        }
        // Writes the snapshot, then answers it.
        void complete()
        {
            auto opened = ModelHubCache(modelsFolder).openSnapshot(id, QString::fromLatin1(kCommit));
            auto& snapshot = std::get<0>(opened);
            auto part = std::get<0>(snapshot->create(QStringLiteral("config.json")));
            part->write("{}");
            part->commit();
            snapshot->publish();
            // The snapshot is written and published even when the download was cancelled, so the
            // files are on disk either way; only the callback is held back.
            if (!cancelled)
                done(snapshot->path());
        }
        void fail(const QString& message)
        {
            if (!cancelled)
                done(AssistantError::failure(message));
        }
    };

    explicit FakeModelHub(QString modelsFolder) : m_modelsFolder(std::move(modelsFolder)) {}

    std::unique_ptr<ModelDownload> download(const QString& id, const QStringList& patterns,
                                            const QStringList& requiredFiles, Progress progress,
                                            std::function<void(const Result&)> done) override
    {
        // The entry is shared between the downloads list and the Handle, so the test can still
        // drive it after the caller holds only the handle.
        auto download = std::make_shared<Download>(
            Download{id, patterns, requiredFiles, std::move(progress), std::move(done), false, m_modelsFolder});
        downloads.push_back(download);
        return std::make_unique<Handle>(download);
    }

    std::vector<std::shared_ptr<Download>> downloads;

private:
    class Handle final : public ModelDownload {
    public:
        explicit Handle(std::shared_ptr<Download> download) : m_download(std::move(download)) {}
        // Dropping the handle is how the caller cancels: it silences complete and fail but not
        // report.
        ~Handle() override { m_download->cancelled = true; }

    private:
        std::shared_ptr<Download> m_download;
    };

    QString m_modelsFolder;
};

} // namespace pelko::test
