/*
 * Reads the desktop's XBEL recently-used file into pairs of a local path and its newest use date.
 * parse() streams the XML and tracks the open bookmark's path along with the newest of several
 * dates: the bookmark's added, modified and visited dates and its application elements' modified
 * and timestamp dates. The pair is kept when the bookmark closes, provided both are known. read()
 * checks the file's size before handing its bytes to parse().
 */
#include "core/files/RecentlyUsedList.h"

#include "core/util/Paths.h"

#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUrl>
#include <QXmlStreamReader>

namespace pelko::RecentlyUsedList {
namespace {

// An XBEL date: ISO 8601 in UTC, often with microseconds ("2026-01-02T10:00:00.123456Z").
// Qt reads at most milliseconds, so longer fractions are cut to three digits.
std::optional<QDateTime> isoDate(QStringView text)
{
    static const QRegularExpression form(
        QStringLiteral("\\A(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d)(?:\\.(\\d+))?(Z|[+-]\\d\\d:?\\d\\d)?\\z"));
    const QRegularExpressionMatch match = form.match(text.toString());
    if (!match.hasMatch())
        return std::nullopt;
    const QString fraction = match.captured(2);
    const QString zone = match.captured(3).isEmpty() ? QStringLiteral("Z") : match.captured(3);
    // Pads and then cuts the fraction so Qt's millisecond format can read it: ".5" becomes ".500"
    // and ".123456" becomes ".123".
    const QString normal = match.captured(1) + (fraction.isEmpty() ? QString() : u'.' + (fraction + QStringLiteral("00")).left(3))
                           + zone;
    const QDateTime date = QDateTime::fromString(normal, fraction.isEmpty() ? Qt::ISODate : Qt::ISODateWithMs);
    if (!date.isValid())
        return std::nullopt;
    // Converted to UTC so that dates written in different zones compare directly.
    return date.toUTC();
}

// The older form of an application's use: seconds since 1970.
std::optional<QDateTime> secondsDate(QStringView text)
{
    bool ok = false;
    const qint64 seconds = text.toLongLong(&ok);
    // Zero, negative or non-numeric stamps count as no date.
    if (!ok || seconds <= 0)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}

void keepNewest(std::optional<QDateTime>& newest, const std::optional<QDateTime>& date)
{
    // A missing date never replaces a known one.
    if (date && (!newest || *date > *newest))
        newest = date;
}

// The local path of an entry's address; none for other schemes and other hosts.
std::optional<QString> localPath(const QString& href)
{
    const QUrl url(href);
    if (!url.isValid() || url.scheme() != QLatin1String("file"))
        return std::nullopt;
    const QString host = url.host();
    if (!host.isEmpty() && host != QLatin1String("localhost"))
        return std::nullopt;
    const QString path = url.path(QUrl::FullyDecoded);
    if (!path.startsWith(u'/'))
        return std::nullopt;
    return path;
}

} // namespace

QString defaultFile()
{
    return xdgHome("XDG_DATA_HOME", QStringLiteral(".local/share")) + QStringLiteral("/recently-used.xbel");
}

Parsed parse(const QByteArray& xml)
{
    Parsed parsed;
    QXmlStreamReader reader(xml);
    std::optional<QString> path;            // of the bookmark being read
    std::optional<QDateTime> newest;        // its newest date so far
    bool inBookmark = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = reader.name();
            const QXmlStreamAttributes attributes = reader.attributes();
            if (name == QLatin1String("bookmark") && reader.namespaceUri().isEmpty()) {
                inBookmark = true;
                path = localPath(attributes.value(QLatin1String("href")).toString());
                newest.reset();
                for (const char* field : {"added", "modified", "visited"})
                    keepNewest(newest, isoDate(attributes.value(QLatin1String(field))));
            } else if (inBookmark && name == QLatin1String("application")) {
                keepNewest(newest, isoDate(attributes.value(QLatin1String("modified"))));
                keepNewest(newest, secondsDate(attributes.value(QLatin1String("timestamp"))));
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (inBookmark && reader.name() == QLatin1String("bookmark") && reader.namespaceUri().isEmpty()) {
                // Bookmarks with a non-local address or no readable date are skipped.
                if (path && newest)
                    parsed.entries.push_back(RecentlyUsedEntry{.path = *path, .lastUsed = *newest});
                inBookmark = false;
                path.reset();
            }
        }
    }
    // After an XML error, the entries read before it are still returned, along with the error's
    // line.
    if (reader.hasError())
        parsed.error = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
    return parsed;
}

Parsed read(const QString& file)
{
    QFile input(file);
    // A missing file gives an empty list, not an error.
    if (!input.exists())
        return {};
    // A file over kMaxBytes is refused whole rather than read in part.
    if (input.size() > kMaxBytes)
        return Parsed{.error = QStringLiteral("%1 is larger than %2 bytes").arg(file).arg(kMaxBytes)};
    if (!input.open(QIODevice::ReadOnly))
        return Parsed{.error = QStringLiteral("%1: %2").arg(file, input.errorString())};
    return parse(input.read(kMaxBytes));
}

} // namespace pelko::RecentlyUsedList
