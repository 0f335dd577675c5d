#pragma once

#include "core/snippets/Snippet.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace pelko {

class Clock;

namespace SnippetExpander {

// The placeholders of a snippet body, in two stages: the named fields the user fills in
// ("{field:Name|default}") first, then everything else at the moment of pasting: "{date:…}" with
// a date pattern, "{date}", "{time}", "{datetime}", "{uuid}", "{cursor}" and "{clipboard}".

struct Expansion {
    QString text;
    // User-perceived characters between the caret and the end of `text`: how many times Left
    // moves the caret back after pasting. 0: the caret stays at the end.
    int cursorOffsetFromEnd = 0;
    bool operator==(const Expansion&) const = default;
};

// The distinct fields in order of first appearance; a later placeholder of a seen name adds
// nothing, so the first default wins.
std::vector<SnippetField> fields(const QString& text);

// Every field placeholder replaced in one pass, left to right: by its value in `values`, else by
// the first default of that name in `text`, else by nothing. Inserted text is not scanned again.
QString fill(const QString& text, const QHash<QString, QString>& values);

// Every other placeholder expanded; field placeholders stay. Dates are written by ICU in
// `locale` and `timeZone` (patterns are Unicode date format patterns, as in "EEEE d MMMM");
// the identifiers take their randomness from `random`. Never fails: a pattern ICU refuses
// stays as it was typed.
Expansion expand(const QString& text, const std::optional<QString>& clipboard, const QDateTime& now,
                 const QLocale& locale, const QTimeZone& timeZone, Clock& random);
// The same with the clock's time, locale and zone.
Expansion expand(const QString& text, const std::optional<QString>& clipboard, Clock& clock);

} // namespace SnippetExpander

} // namespace pelko
