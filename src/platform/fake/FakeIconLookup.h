#pragma once

#include "platform/IconLookup.h"

#include <QColor>
#include <QPixmap>
#include <QStringList>

namespace pelko {

// Records every lookup and answers with a fresh icon each time, so that tests can tell a cache
// hit (same icon, no new call) from a second fetch.
class FakeIconLookup final : public IconLookup {
public:
    QIcon fileIcon(const QString& path) override
    {
        fileCalls.append(path);
        return make();
    }
    QIcon themeIcon(const QString& name, const QString& fallbackResource) override
    {
        themeCalls.append(name + QLatin1Char('|') + fallbackResource);
        return make();
    }

    QStringList fileCalls;
    QStringList themeCalls;

private:
    static QIcon make()
    {
        QPixmap pixmap(4, 4);
        pixmap.fill(Qt::gray);
        return QIcon(pixmap);
    }
};

} // namespace pelko
