#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace pelko::NumberReading {

// How the readers of a single typed number (the calculator's tokenizer, the unit converter's
// leading number, currency amounts) treat a comma. One rule for all of them: a comma between
// digits that is followed by exactly three digits and then no further digit groups thousands
// ("1,000", "12,345,678"); any other comma between digits is a decimal mark ("1,5", "1,23",
// "1,2345"). A comma not between digits is not part of the number. Readers of lists (statistics,
// cron fields, colour components) keep their own commas and do not use this.
enum class CommaRole {
    NotInNumber,
    GroupsThousands,
    DecimalMark,
};

// The role of the comma at `index` of `text` (text[index] must be ','). Digits are characters
// with the Unicode decimal-digit property.
CommaRole commaRole(QStringView text, qsizetype index);

// A number read from the start of a text.
struct Reading {
    double value = 0;
    qsizetype end = 0; // UTF-16 offset just after the number
};

// Reads an unsigned decimal number starting at `from`: ASCII digits, "_" between digits
// skipped, commas by commaRole(), at most one decimal mark ("." or a decimal comma); a second
// decimal mark ends the number. None when no digit starts there.
std::optional<Reading> readDecimal(QStringView text, qsizetype from = 0);

} // namespace pelko::NumberReading
