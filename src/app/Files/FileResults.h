#pragma once

#include "app/Model/ResultItem.h"
#include "core/files/FileHit.h"

namespace pelko {

class CloudProvider;
class Preferences;
class SearchDesktop;

// Turns a found file into its palette row: every list of files in the palette (file search, the
// developer folder walk, typed paths, the item catalog) builds its rows here.
namespace FileResults {

struct Context {
    Preferences& prefs;             // "privacyMode" is read for every row
    QString home{};
    CloudProvider* cloud = nullptr; // absent: no cloud labels
    SearchDesktop* desktop = nullptr; // opens and reveals; absent: the actions do nothing
};

// id and usage key "file:" + path, the name as title, the folder (home as "~") as subtitle or
// "File" in privacy mode, the file's icon, the cloud label or "Folder"/"File" as accessory,
// Return opens, the alternate action shows it in the file manager. Reads the file system once.
ResultItem item(const FileHit& hit, const QString& query, const Context& context);
// The same for a file whose kind the caller already knows (read off the main thread): only the
// cloud label, where there is a cloud, is asked for.
ResultItem item(const FileHit& hit, bool isFolder, const QString& query, const Context& context);

// The folder of a path with the home folder shown as "~".
QString folderText(const QString& path, const QString& home);

} // namespace FileResults
} // namespace pelko
