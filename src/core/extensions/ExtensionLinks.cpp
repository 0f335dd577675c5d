#include "core/extensions/ExtensionLinks.h"

#include "core/i18n/Localization.h"
#include "core/util/ConnectionFailure.h"

#include <QByteArray>
#include <QRegularExpression>

namespace pelko::LocalExtensions {

QUrl webURL(const QString& base, const std::map<QString, QString>& query)
{
    const auto refused = [] { return ConnectionFailure(Localization::string(QStringLiteral("Use a valid HTTPS service URL."))); };
    // QUrl lower-cases the scheme, so its exact spelling is checked on the text.
    if (!base.startsWith(QLatin1StringView("https:")))
        throw refused();
    QUrl url(base, QUrl::StrictMode);
    // An "@" in the authority is user information, even an empty one ("https://@host").
    if (!url.isValid() || url.scheme() != QLatin1StringView("https") || url.host().isEmpty()
        || url.authority(QUrl::FullyEncoded).contains(u'@'))
        throw refused();

    QByteArray encoded;
    if (query.empty()) {
        encoded = url.query(QUrl::FullyEncoded).toLatin1();
    } else {
        for (const auto& [name, value] : query) {
            if (!encoded.isEmpty())
                encoded += '&';
            encoded += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
        }
    }
    // A "+" that stands in the query reads as a space to many services.
    encoded.replace("+", "%2B");
    if (url.hasQuery() || !encoded.isEmpty())
        url.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
    if (!url.isValid())
        throw ConnectionFailure(Localization::string(QStringLiteral("Invalid service URL.")));
    return url;
}

bool validPackage(const QString& name)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9][A-Za-z0-9@+._/-]*")));
    return pattern.match(name).hasMatch() && !name.contains(QLatin1StringView(".."));
}

} // namespace pelko::LocalExtensions
