#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace pelko::ClipboardImages {

// The files of image entries in the images folder: "<uuid>.png" and its thumbnail beside it.

// "<name>.thumb.png".
QString thumbnailName(const QString& fileName);

// A name that stays inside the folder: not empty, ".", "..", and without "/" or NUL. Row
// contents also come from restored backups, so a name is checked before anything is deleted.
bool isPlainName(const QString& fileName);

// Deletes each plain name and its thumbnail from `folder`; other names are logged and left. A file
// that is already gone or cannot be deleted is no error: nothing names it any more.
void remove(const QString& folder, const QStringList& fileNames);

// Deletes the ".png" files of `folder` that are neither in `named` nor the thumbnail of one that
// is (left behind when the app stopped with deletions still pending). Returns how many went.
int removeUnnamed(const QString& folder, const QSet<QString>& named);

} // namespace pelko::ClipboardImages
