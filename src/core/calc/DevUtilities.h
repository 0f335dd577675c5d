#pragma once

#include "core/calc/DevResult.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace pelko::DevUtilities {

using Results = std::vector<DevResult>;

// A source of uniformly random 64-bit words. The app uses secureRandom(); tests pass a seeded
// source so that draws repeat.
using RandomWords = std::function<std::uint64_t()>;
RandomWords secureRandom();

// An unbiased draw from [0, k) for k >= 1: the high word of r * k, rejecting the few r that
// would favour some values.
std::uint64_t drawBelow(std::uint64_t k, const RandomWords& random);

// Small developer chores for one typed query, tried in a fixed order; the first tool that
// answers ends the call. Empty when the query is no utility question.
Results results(const QString& text, const QDateTime& now, const QTimeZone& zone,
                const RandomWords& random = secureRandom());

// The text behind the first of `prefixes` that the lower-cased text begins with, with the case
// as typed; none when no prefix matches or nothing follows the first one that does.
std::optional<QString> argument(const QStringList& prefixes, const QString& text);

// "Tue, 14 Nov 2023 22:13:20": the instant in `zone`, English names.
QString localTime(const QDateTime& instant, const QTimeZone& zone);
// "2023-11-14T22:13:20Z" or "...+01:00": the internet date-time of the instant in `zone`.
QString isoTime(const QDateTime& instant, const QTimeZone& zone);

// Text tools.
std::optional<DevResult> textCase(const QString& trimmed);
QString slug(const QString& text);
QString lorem(int words);
std::optional<DevResult> loremRequest(const QString& lower);
std::optional<DevResult> wordCount(const QString& trimmed);

// Bases and Roman numerals.
std::optional<Results> baseConversion(const QString& lower);
std::optional<DevResult> roman(const QString& lower);

// Statistics of a list of numbers and four everyday formulas.
std::optional<DevResult> statistics(const QString& lower);
std::optional<DevResult> formulas(const QString& lower);

// Passwords and PINs (their results are marked concealed), coin, dice and random integers.
std::optional<Results> password(const QString& lower, const RandomWords& random);
std::optional<DevResult> chance(const QString& lower, const RandomWords& random);
QString randomString(int length, const QString& alphabet, const RandomWords& random);

} // namespace pelko::DevUtilities
