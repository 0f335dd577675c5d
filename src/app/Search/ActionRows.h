#pragma once

#include "app/Model/ResultItem.h"

#include <QString>

#include <vector>

namespace pelko {

class PaletteModel;
struct SearchEnvironment;

// The rows of a row's actions panel (Ctrl+K), of its set-alias mode and of the open-with mode of
// a file. Built fresh on every refresh from the subject row, the stores and the preferences;
// nothing is kept between calls.
namespace ActionRows {

// The actions panel of `subject`, filtered by `query` (fuzzy on the titles, in built order).
std::vector<ResultItem> rows(const ResultItem& subject, const QString& query, const SearchEnvironment& env,
                             PaletteModel& model);
// The set-alias mode: the one row that removes the subject's alias, or none without an alias.
std::vector<ResultItem> aliasRows(const ResultItem& subject, const SearchEnvironment& env, PaletteModel& model);
// The apps that can open `path`, best matches of `query` first, else in the desktop's order.
std::vector<ResultItem> openWithRows(const QString& path, const QString& query, const SearchEnvironment& env);

// Whether a file row stands for an app (its .desktop file), which gets app management instead of
// the file actions and the trash.
bool isAppPath(const QString& path);

} // namespace ActionRows

} // namespace pelko
