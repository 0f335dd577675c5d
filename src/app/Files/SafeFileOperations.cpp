/*
 * Rename and move helpers that never replace an existing item. destination() checks a new name and
 * joins it to the item's folder. move() compares standardised absolute paths, refuses a target
 * that is taken before moving, and checks again after a failed move. Failures come back as
 * localized messages; none means the step succeeded.
 */
#include "app/Files/SafeFileOperations.h"

#include "core/i18n/Localization.h"
#include "platform/CloudProvider.h"
#include "platform/FileOperations.h"

#include <QDir>
#include <QFileInfo>

namespace pelko::SafeFileOperations {
namespace {

QString standardised(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString taken()
{
    return Localization::string(QStringLiteral("An item with that name already exists. Nothing was replaced."));
}

} // namespace

PathOrError destination(const QString& item, const QString& name)
{
    // Besides the listed characters, the names "." and ".." are rejected because they would name
    // the folder itself or its parent.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(u'/')
        || name.contains(u':') || name.contains(QChar(u'\0')))
        return PathOrError::failure(Localization::string(QStringLiteral("Use a filename without slashes, colons, or null characters.")));
    const QString folder = QFileInfo(standardised(item)).path();
    // The root case avoids a doubled slash: an item "/etc" renamed "x" gives "/x", not "//x".
    return PathOrError{folder == QLatin1String("/") ? u'/' + name : folder + u'/' + name};
}

std::optional<QString> move(FileOperations& files, const QString& from, const QString& to)
{
    const QString source = standardised(from);
    const QString target = standardised(to);
    // Moving an item onto its own standardised path is reported as success with nothing done.
    if (source == target)
        return std::nullopt;
    // An existing target is allowed only when it is the same file as the source, for example
    // another path to that same item.
    if (files.exists(target) && !files.isSameFile(source, target))
        return taken();
    if (std::optional<QString> failed = files.move(source, target)) {
        // Another item may have taken the name between the check and the move; the move itself
        // never replaces it, and the message says so.
        if (files.exists(source) && files.exists(target) && !files.isSameFile(source, target))
            return taken();
        return failed;
    }
    return std::nullopt;
}

bool isSameFile(FileOperations& files, const QString& a, const QString& b)
{
    return files.isSameFile(a, b);
}

std::optional<QString> cloudStatus(CloudProvider& cloud, const QString& path)
{
    return cloudStatusLabel(cloud, path);
}

} // namespace pelko::SafeFileOperations
