#pragma once

#include "core/calc/DevResult.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace pelko::DevTools {

using Results = std::vector<DevResult>;

// Offers the text to the JSON, token, cron, HTTP status and regex tools in that order; the first
// tool that claims it answers. Empty when the text is no developer question. `zone` is the
// user's time zone, in which token time claims are written.
Results results(const QString& text, const QDateTime& now, const QTimeZone& zone);

// Each tool gives none to decline, so that the next tool gets the text.
std::optional<Results> json(const QString& text);
std::optional<Results> jwt(const QString& text, const QDateTime& now, const QTimeZone& zone);
std::optional<Results> cron(const QString& text);
std::optional<Results> httpStatus(const QString& text);
std::optional<Results> regex(const QString& text);

// The status table: code to reason phrase and a one-line explanation (possibly empty).
const std::map<int, std::pair<QString, QString>>& httpStatuses();

// The title of the regex tester's row when the engine gave up on a pattern that backtracks too
// much, in the interface language.
QString patternTooSlowTitle();

} // namespace pelko::DevTools
