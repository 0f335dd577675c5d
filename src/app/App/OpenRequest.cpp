/*
 * Turns launch arguments into pelko: and file URIs plus problem messages, then claims the single
 * instance or hands the URIs over. It also splits received URLs into files and commands.
 */
#include "app/App/OpenRequest.h"

#include "core/util/Log.h"
#include "platform/SingleInstance.h"

#include <QDir>
#include <QFileInfo>

namespace pelko {

OpenRequest OpenRequest::fromArguments(const QStringList& arguments, const QString& workingDirectory)
{
    OpenRequest request;
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1String("--")) || argument.isEmpty())
            continue;
        // The prefix test ignores case, and a strict parse rejects malformed text. A valid URL is
        // kept in fully encoded form.
        if (argument.startsWith(QLatin1String("pelko:"), Qt::CaseInsensitive)) {
            const QUrl url(argument, QUrl::StrictMode);
            if (!url.isValid() || url.scheme().compare(QLatin1String("pelko"), Qt::CaseInsensitive) != 0)
                request.problems << QStringLiteral("pelko: not a valid pelko: URL: %1").arg(argument);
            else
                request.uris << url.toString(QUrl::FullyEncoded);
            continue;
        }
        const QUrl given(argument);
        // A file: URL counts only when its local file exists.
        if (given.isValid() && given.scheme() == QLatin1String("file")) {
            if (QFileInfo::exists(given.toLocalFile()))
                request.uris << given.toString(QUrl::FullyEncoded);
            else
                request.problems << QStringLiteral("pelko: %1: no such file").arg(given.toLocalFile());
            continue;
        }
        const QString path = QDir(workingDirectory).absoluteFilePath(argument);
        if (QFileInfo::exists(path))
            request.uris << QUrl::fromLocalFile(QDir::cleanPath(path)).toString(QUrl::FullyEncoded);
        else
            request.problems << QStringLiteral("pelko: %1: no such file").arg(argument);
    }
    return request;
}

std::optional<int> claimOrHandOver(SingleInstance& instance, const OpenRequest& request, std::FILE* errors)
{
    // Problems are printed whatever the claim turns out to be.
    for (const QString& problem : request.problems)
        std::fprintf(errors, "%s\n", qPrintable(problem));
    QString problem;
    switch (instance.claim(request.uris, &problem)) {
    case SingleInstance::Claim::Primary:
        return std::nullopt;
    case SingleInstance::Claim::Alone:
        qCInfo(pelkoLog, "No session bus: this Pelko runs without the single-instance hand-over");
        return std::nullopt;
    case SingleInstance::Claim::HandedOver:
        return 0;
    // A failed claim prints the reason the claim gave, behind the "pelko: " prefix, and ends with
    // status 1.
    case SingleInstance::Claim::Failed:
        break;
    }
    std::fprintf(errors, "pelko: %s\n", qPrintable(problem));
    return 1;
}

RoutedUrls routeUrls(const QList<QUrl>& urls)
{
    RoutedUrls routed;
    // A URL is a file when QUrl calls it local (the file scheme); everything else is a command.
    for (const QUrl& url : urls)
        (url.isLocalFile() ? routed.files : routed.commands) << url;
    return routed;
}

} // namespace pelko
