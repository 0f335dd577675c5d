#pragma once

#include "core/assistant/ModelHub.h"
#include "core/assistant/ModelHubCache.h"
#include "core/assistant/StreamingHttp.h"

#include <QUrl>

namespace pelko {

// The model hub client: asks the hub for a repository's revision "main" (its commit and file
// list), then fetches the wanted files one after another into the cache's snapshot of that
// commit, and points refs/main at it last. The hub's answer is outside input: a commit names a
// folder only when it is 40 hexadecimal digits, a file name is used only when it is a plain
// relative path, only https is spoken (a redirect too), and a file counts only when its size,
// and its SHA-256 where the hub lists one, match. Main thread; the HTTP layer outlives it.
class ModelHubClient final : public ModelHub {
public:
    static constexpr const char* kDefaultBase = "https://huggingface.co";
    // The most entries a file list may have, and the most bytes its answer may take.
    static constexpr qsizetype kMaxFiles = 10000;
    static constexpr qsizetype kMaxListBytes = 8 * 1024 * 1024;
    // The longest the hub may fall silent.
    static constexpr int kIdleTimeoutMs = 60000;

    ModelHubClient(StreamingHttp& http, QString modelsFolder, QUrl base = QUrl(QString::fromLatin1(kDefaultBase)));

    std::unique_ptr<ModelDownload> download(const QString& id, const QStringList& patterns,
                                            const QStringList& requiredFiles, Progress progress,
                                            std::function<void(const Result&)> done) override;

    const ModelHubCache& cache() const { return m_cache; }

    // The failures the client words itself.
    static QString unreadableText();
    static QString invalidIdText(const QString& id);

    // One download's state, known only to the client's own source.
    struct Job;

private:

    StreamingHttp& m_http;
    ModelHubCache m_cache;
    QUrl m_base;
};

} // namespace pelko
