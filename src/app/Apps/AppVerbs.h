#pragma once

#include "app/Model/ResultItem.h"
#include "app/Search/SearchSources.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace pelko {

class AppServices;

// Action words typed before part of an app's name ("quit fi", "force quit term"): up to three
// rows that carry the action out on the matching apps.
namespace AppVerbs {

enum class Verb { quit, hide, kill, restart, reveal, uninstall };

QString rawValue(Verb verb);
std::optional<Verb> fromRawValue(const QString& raw);
// The verb and the rest of the query (at least two characters); none without a verb word.
std::optional<std::pair<Verb, QString>> parse(const QString& query);
QString title(Verb verb, const QString& appName);
bool needsRunningInstance(Verb verb);

// At most three rows, best first: fuzzy score / 10 + 150 - 5 x position.
std::vector<ScoredRow> rows(const QString& query, const std::vector<AppEntry>& apps, AppServices& services);

void perform(Verb verb, const AppEntry& app, AppServices& services);

} // namespace AppVerbs

} // namespace pelko
