#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

namespace pelko::test {

// What ImageMagick's identify says of image data, as "<format> <width>x<height>" ("PNG 128x85");
// empty when it could not tell.
inline QString identify(const QByteArray& data)
{
    QProcess process;
    process.start(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %wx%h\\n"), QStringLiteral("-")});
    if (!process.waitForStarted(60000))
        return {};
    process.write(data);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
}

} // namespace pelko::test
