#pragma once

#include "platform/IconLookup.h"

#include <QColor>
#include <QPixmap>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>

namespace pelko {

// Records every lookup and answers with a fresh icon each time, so that tests can tell a cache
// hit (same icon, no new call) from a second fetch. A file's source names the path as its theme
// name; `slowReads` holds the background reads back until it is cleared.
class FakeIconLookup final : public IconLookup {
public:
    std::function<FileIconSource()> fileIconReader(const QString& path) const override
    {
        fileCalls.append(path);
        return [path, slow = slowReads] {
            while (slow->load())
                QThread::msleep(5);
            return FileIconSource{.picture = {}, .themeNames = {path}, .fallbackResource = {}};
        };
    }
    QIcon fileIcon(const FileIconSource& source) override
    {
        drawn.append(source.themeNames.value(0));
        return make();
    }
    QIcon themeIcon(const QString& name, const QString& fallbackResource) override
    {
        themeCalls.append(name + QLatin1Char('|') + fallbackResource);
        return make();
    }

    mutable QStringList fileCalls; // the paths read, in order (main thread)
    QStringList drawn;             // the paths whose icons were drawn from their sources
    QStringList themeCalls;
    std::shared_ptr<std::atomic<bool>> slowReads = std::make_shared<std::atomic<bool>>(false);

private:
    static QIcon make()
    {
        QPixmap pixmap(4, 4);
        pixmap.fill(Qt::gray);
        return QIcon(pixmap);
    }
};

} // namespace pelko
