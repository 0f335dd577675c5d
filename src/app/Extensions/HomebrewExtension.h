#pragma once

#include "app/Extensions/LocalExtensions.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pelko::LocalExtensions {

// The Homebrew package manager inside the palette: installed formulae, catalogue searches and
// outdated packages, listed by running `brew` and waited for; changes and package information run
// as the workspace's shell job. Homebrew on Linux has no casks, so only the formula views are
// listed, but the outdated list still reads casks where the tool reports any.
namespace Homebrew {

// Where `brew` may be, in order: Homebrew's Linux prefixes (the shared one, then the user's own
// below `home`), then the prefixes of other systems.
QStringList candidates(const QString& home);

// "--cask" for a section whose lower-cased name contains "cask", otherwise "--formula"; also the
// option that tells `brew` the package kind.
QString kindOf(const QString& section);

// One package of a listing: its name, its kind option and the row's detail.
struct Package {
    QString name;
    QString kind;
    QString detail;

    bool operator==(const Package&) const = default;
};

// `brew list --versions` output: one package per line whose first word passes validPackage, kept
// only when its name contains `query` (case-insensitive; an empty query keeps all), with the
// other words of its line (the versions) as detail.
std::vector<Package> installed(const QString& output, const QString& kind, const QString& query);
// `brew search` output: every line's first word that passes validPackage, with the detail
// "Formula" or "Cask".
std::vector<Package> searched(const QString& output, const QString& kind);
// `brew outdated --json=v2` output: the valid names under "formulae", then under "casks", each
// with its own kind and the detail "Update available". Throws ConnectionFailure with the JSON
// parser's error when the output is not JSON.
std::vector<Package> outdated(const QString& output);

// A package's row: "Upgrade" and "Uninstall" for installed packages, "Install" for search
// results, each asking first and run as a job of 1,800 seconds, then "Info" (a job of 300
// seconds). Every job runs `executable` with the verb, the kind, "--" and the name.
ExtensionItem brewRow(const Package& package, const QString& executable, const QString& home, bool installed);

// The rows of the workspace's section and query.
void brew(ExtensionWorkspace& workspace, const ToolRun& tool, const CancellationToken& token, ExtensionRowsReply reply);

} // namespace Homebrew

} // namespace pelko::LocalExtensions
