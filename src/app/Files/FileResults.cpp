/*
 * Turns a file hit into a palette row: its folder as subtitle, a cloud or kind label as accessory,
 * fuzzy highlights of the query in the name, and Open and Show in Files actions through the
 * desktop.
 */
#include "app/Files/FileResults.h"

#include "app/Model/PrivacyMode.h"
#include "app/Search/SearchSources.h"
#include "core/i18n/Localization.h"
#include "core/ranking/Fuzzy.h"
#include "platform/CloudProvider.h"

#include <QFileInfo>

namespace pelko::FileResults {

QString folderText(const QString& path, const QString& home)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    // No slash, or only the leading one, gives "/": "/etc" and "name" both show "/".
    QString folder = slash <= 0 ? QStringLiteral("/") : path.left(slash);
    // Home is shortened only at a component boundary: with home "/home/a", "/home/a/docs" becomes
    // "~/docs" and "/home/a" becomes "~", while "/home/ab" stays.
    if (!home.isEmpty() && (folder == home || folder.startsWith(home + u'/')))
        folder = u'~' + folder.mid(home.size());
    return folder;
}

ResultItem item(const FileHit& hit, const QString& query, const Context& context)
{
    // This overload asks the file system whether the path is a folder.
    return item(hit, QFileInfo(hit.path).isDir(), query, context);
}

ResultItem item(const FileHit& hit, bool isFolder, const QString& query, const Context& context)
{
    // The same "file:" key serves as both the row id and its usage key.
    const QString key = QStringLiteral("file:") + hit.path;
    std::optional<QString> accessory = context.cloud ? cloudStatusLabel(*context.cloud, hit.path) : std::nullopt;
    if (!accessory)
        accessory = isFolder ? QStringLiteral("Folder") : QStringLiteral("File");
    std::vector<int> highlights;
    if (!query.isEmpty())
        if (const std::optional<FuzzyMatch> match = Fuzzy::match(query, hit.name))
            highlights = match->positions;
    SearchDesktop* desktop = context.desktop;
    const QString path = hit.path;
    return ResultItem{
        .id = key,
        .title = hit.name,
        .subtitle = PrivacyMode::isOn(context.prefs) ? QStringLiteral("File") : folderText(hit.path, context.home),
        .icon = ItemIcon::file(hit.path),
        .accessory = accessory,
        .usageKey = key,
        .action = ResultItem::Action::run([desktop, path] {
            // Without a desktop both actions do nothing; otherwise the palette hides before the
            // file is opened or revealed.
            if (!desktop)
                return;
            desktop->hidePalette();
            desktop->open(path);
        }),
        .highlights = highlights,
        .alternateAction = [desktop, path] {
            if (!desktop)
                return;
            desktop->hidePalette();
            desktop->reveal(path);
        },
        .primaryLabel = Localization::string(QStringLiteral("Open")),
        .alternateLabel = Localization::string(QStringLiteral("Show in Files")),
        .filePath = hit.path,
    };
}

} // namespace pelko::FileResults
