#pragma once

#include "core/assistant/AssistantError.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <variant>

namespace pelko {

// A download in flight; destroying it stops the download, and no callback runs after that. It
// may be destroyed from inside one of its own callbacks.
class ModelDownload {
public:
    virtual ~ModelDownload() = default;
};

// Where the downloaded on-device models come from: a model repository's files at its revision
// "main", fetched into the models folder. Main thread.
class ModelHub {
public:
    // The snapshot folder the files are in, or why there is none.
    using Result = std::variant<QString, AssistantError>;
    // The completed fraction of the download, from 0 to 1.
    using Progress = std::function<void(double fraction)>;

    virtual ~ModelHub() = default;
    // Brings the files of repository `id` that match `patterns` into the models folder and
    // answers the snapshot folder; a snapshot already complete there (it holds `requiredFiles`)
    // is answered without asking the hub. `progress` runs only while bytes are fetched; `done`
    // runs once, later.
    virtual std::unique_ptr<ModelDownload> download(const QString& id, const QStringList& patterns,
                                                    const QStringList& requiredFiles, Progress progress,
                                                    std::function<void(const Result&)> done) = 0;
};

} // namespace pelko
