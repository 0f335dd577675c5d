/*
 * Turns `brew` output into palette rows for Homebrew's views. brew() picks the subcommand from the
 * workspace's section and query and runs it with the tool settings. It then parses the output with
 * installed, searched or outdated and makes each package into a row through brewRow, whose actions
 * start shell jobs. The text parsers keep only lines whose first word passes validPackage. The
 * outdated parser reads JSON and throws ConnectionFailure on bad input, which brew() turns into a
 * failure listing.
 */
#include "app/Extensions/HomebrewExtension.h"

#include "app/Extensions/ToolCommands.h"
#include "core/extensions/ExtensionLinks.h"
#include "core/util/ConnectionFailure.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

#include <utility>

namespace pelko::LocalExtensions::Homebrew {

namespace {

// Timeouts in seconds handed to jobCommand: 30 minutes for install, upgrade and uninstall, 5 for
// info.
constexpr double kChangeTimeout = 1800.0;
constexpr double kInfoTimeout = 300.0;

const QString kFormula = QStringLiteral("--formula");
const QString kCask = QStringLiteral("--cask");

// The words of each line of a tool's output that holds any, in order.
std::vector<QStringList> wordLines(const QString& output)
{
    // Compiled once; lines split on any run of whitespace, so "wget  1.21.3 1.21.4" gives three
    // words and blank lines give none.
    static const QRegularExpression space(QStringLiteral("\\s+"));
    std::vector<QStringList> lines;
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
        QStringList words = line.split(space, Qt::SkipEmptyParts);
        // A line whose first word fails validPackage is dropped whole, not only that word.
        if (!words.isEmpty() && validPackage(words.front()))
            lines.push_back(std::move(words));
    }
    return lines;
}

QString capitalised(const QString& verb)
{
    // "upgrade" becomes "Upgrade"; an empty verb stays empty.
    return verb.left(1).toUpper() + verb.mid(1);
}

// The objects of `array`; none when it holds anything else.
std::vector<QJsonObject> objectsOf(const QJsonValue& value)
{
    if (!value.isArray())
        return {};
    std::vector<QJsonObject> objects;
    for (const QJsonValue& entry : value.toArray()) {
        // One entry that is not an object discards the whole array, not only that entry.
        if (!entry.isObject())
            return {};
        objects.push_back(entry.toObject());
    }
    return objects;
}

} // namespace

QStringList candidates(const QString& home)
{
    return {QStringLiteral("/home/linuxbrew/.linuxbrew/bin/brew"), home + QStringLiteral("/.linuxbrew/bin/brew"),
            QStringLiteral("/opt/homebrew/bin/brew"), QStringLiteral("/usr/local/bin/brew")};
}

QString kindOf(const QString& section)
{
    // The match is anywhere in the name, so "Search Casks" gives "--cask" and "Installed" gives
    // "--formula".
    return section.toLower().contains(QLatin1StringView("cask")) ? kCask : kFormula;
}

std::vector<Package> installed(const QString& output, const QString& kind, const QString& query)
{
    std::vector<Package> packages;
    for (const QStringList& words : wordLines(output)) {
        // The query is matched against the package name only, never against its versions.
        if (!query.isEmpty() && !words.front().contains(query, Qt::CaseInsensitive))
            continue;
        // The rest of the line becomes the detail: "wget 1.21.3 1.21.4" gives detail "1.21.3
        // 1.21.4".
        packages.push_back({.name = words.front(), .kind = kind, .detail = words.mid(1).join(u' ')});
    }
    return packages;
}

std::vector<Package> searched(const QString& output, const QString& kind)
{
    const QString detail = kind == kCask ? QStringLiteral("Cask") : QStringLiteral("Formula");
    std::vector<Package> packages;
    for (const QStringList& words : wordLines(output))
        packages.push_back({.name = words.front(), .kind = kind, .detail = detail});
    return packages;
}

std::vector<Package> outdated(const QString& output)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(output.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw ConnectionFailure(error.errorString());
    // Valid JSON that is not an object yields an empty top object, so no packages and no failure.
    const QJsonObject top = document.isObject() ? document.object() : QJsonObject();
    std::vector<Package> packages;
    // Formulae are read before casks, and each package keeps the kind of the list it came from.
    for (const auto& [key, kind] : {std::pair{QStringLiteral("formulae"), kFormula}, std::pair{QStringLiteral("casks"), kCask}}) {
        for (const QJsonObject& entry : objectsOf(top.value(key))) {
            const QJsonValue name = entry.value(QLatin1StringView("name"));
            if (name.isString() && validPackage(name.toString()))
                packages.push_back({.name = name.toString(), .kind = kind, .detail = QStringLiteral("Update available")});
        }
    }
    return packages;
}

ExtensionItem brewRow(const Package& package, const QString& executable, const QString& home, bool installed)
{
    // Prefixing the kind option keeps a formula and a cask of the same name apart, e.g.
    // "--formulawget" and "--caskwget".
    ExtensionItem row{.id = package.kind + package.name, .title = package.name, .detail = package.detail, .actions = {}};
    const QStringList verbs = installed ? QStringList{QStringLiteral("upgrade"), QStringLiteral("uninstall")}
                                        : QStringList{QStringLiteral("install")};
    for (const QString& verb : verbs)
        row.actions.push_back(jobCommand(
            capitalised(verb),
            capitalised(verb) + u' ' + package.name
                + QStringLiteral(" with Homebrew? Homebrew may change dependencies or ask for additional permissions."),
            QStringLiteral("Homebrew: ") + verb + u' ' + package.name, executable,
            {verb, package.kind, QStringLiteral("--"), package.name}, home, kChangeTimeout));
    // Info changes nothing, so it runs without a confirmation.
    row.actions.push_back(jobCommand(QStringLiteral("Info"), std::nullopt, QStringLiteral("Homebrew: ") + package.name,
                                     executable, {QStringLiteral("info"), package.kind, QStringLiteral("--"), package.name},
                                     home, kInfoTimeout));
    return row;
}

void brew(ExtensionWorkspace& workspace, const ToolRun& tool, const CancellationToken& token, ExtensionRowsReply reply)
{
    const QString executable = LocalExtensions::executable(candidates(tool.home));
    const QString section = workspace.section();
    const QString query = workspace.query();
    const QString kind = kindOf(section);

    enum class Listing { outdated, search, installed };
    Listing listing = Listing::installed;
    // Any section other than "Outdated" or one starting with "Search" lists installed packages of
    // the section's kind with their versions.
    QStringList arguments{QStringLiteral("list"), kind, QStringLiteral("--versions")};
    // Only an exact "Outdated" matches; this listing ignores the kind and the query.
    if (section == QLatin1StringView("Outdated")) {
        listing = Listing::outdated;
        arguments = {QStringLiteral("outdated"), QStringLiteral("--json=v2")};
    } else if (section.startsWith(QLatin1StringView("Search"))) {
        // With nothing to search for, `brew` is not run; a single help row without actions is
        // returned.
        if (query.isEmpty()) {
            reply({.rows = {ExtensionItem{.id = QStringLiteral("brew.help"),
                                          .title = QStringLiteral("Search Homebrew"),
                                          .detail = QStringLiteral("Type a formula or cask name and press Return."),
                                          .actions = {}}},
                   .failure = std::nullopt});
            return;
        }
        listing = Listing::search;
        arguments = {QStringLiteral("search"), kind, QStringLiteral("--"), query};
    }

    run(tool, executable, arguments, token,
        [listing, kind, query, executable, home = tool.home, reply = std::move(reply)](const ToolOutcome& outcome) {
            if (outcome.failure) {
                reply({.rows = {}, .failure = outcome.failure});
                return;
            }
            std::vector<Package> packages;
            try {
                switch (listing) {
                case Listing::outdated:
                    packages = outdated(outcome.output);
                    break;
                case Listing::search:
                    packages = searched(outcome.output, kind);
                    break;
                case Listing::installed:
                    packages = installed(outcome.output, kind, query);
                    break;
                }
            } catch (const ConnectionFailure& failure) {
                reply({.rows = {}, .failure = failure.message()});
                return;
            }
            ExtensionListing rows;
            for (const Package& package : packages)
                rows.rows.push_back(brewRow(package, executable, home, listing != Listing::search));
            reply(std::move(rows));
        });
}

} // namespace pelko::LocalExtensions::Homebrew
