/*
 * Keeps moves and restores in a vector of items with invented paths under /fake-trash, so no file
 * on disk is touched.
 */
#include "platform/fake/FakeTrash.h"

#include <algorithm>

namespace pelko {

TrashOutcome FakeTrash::moveToTrash(const QByteArray& path)
{
    moveRequests.push_back(path);
    // A refused path is still logged in moveRequests but leaves the items unchanged.
    if (const auto refused = refusals_.find(path); refused != refusals_.end())
        return TrashOutcome::failure(refused->second);
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    QByteArray unique = name;
    // Clashing names get a numeric suffix from 2 upward: trashing /a/x and then /b/x gives x and
    // x.2, and a third x gives x.3.
    for (int n = 2; std::any_of(items_.begin(), items_.end(), [&](const TrashedItem& i) { return i.trashedPath.endsWith('/' + unique); }); ++n)
        unique = name + '.' + QByteArray::number(n);
    TrashedItem item{path, "/fake-trash/files/" + unique, "/fake-trash/info/" + unique + ".trashinfo", now_};
    items_.push_back(item);
    return TrashOutcome::success(item);
}

TrashOutcome FakeTrash::restore(const TrashedItem& item)
{
    restoreRequests.push_back(item.originalPath);
    // Matched by equality of the whole item, so it must come back exactly as moveToTrash returned
    // it.
    const auto found = std::find(items_.begin(), items_.end(), item);
    if (found == items_.end())
        return TrashOutcome::failure(QStringLiteral("%1 is no longer in the trash.").arg(item.originalName()));
    items_.erase(found);
    return TrashOutcome::success(item);
}

} // namespace pelko
