#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdio>
#include <optional>
#include <vector>

namespace pelko {

class SingleInstance;

// What `pelko` was started with besides options: pelko: URLs and files to open, as URIs for the
// running instance, and a clear message for each argument that is neither.
struct OpenRequest {
    QStringList uris;
    QStringList problems;

    // Options ("--...") are left to the command-line mode. A relative path is taken from
    // `workingDirectory`; a file that does not exist is a problem, not an URI.
    static OpenRequest fromArguments(const QStringList& arguments, const QString& workingDirectory);
};

// Makes this process the one Pelko, or hands the request to the running one. Answers the exit
// status when this process should end now (0 when handed over, 1 when the running one did not
// answer), none when it runs as Pelko (also when no session bus allows a single instance). Each
// problem of the request is written to `errors` first.
std::optional<int> claimOrHandOver(SingleInstance& instance, const OpenRequest& request, std::FILE* errors);

// Files before URL commands, whatever the order of arrival: the file URLs of `urls` in their
// order, and the others in theirs.
struct RoutedUrls {
    QList<QUrl> files;
    QList<QUrl> commands;
    bool operator==(const RoutedUrls&) const = default;
};
RoutedUrls routeUrls(const QList<QUrl>& urls);

} // namespace pelko
