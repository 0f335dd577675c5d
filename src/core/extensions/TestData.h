#pragma once

#include "core/calc/DevUtilities.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <vector>

namespace pelko::TestData {

using RandomWords = DevUtilities::RandomWords;

// The test data extension's sections, in order; any other section lists placeholder text.
inline constexpr const char* kPerson = "Person";
inline constexpr const char* kIdentifiers = "Identifiers";
inline constexpr const char* kTestCards = "Test cards";

// The fixed tables. Names are plain ASCII, one per initial letter A–Z without X, so that the
// addresses made from them are valid e-mail addresses.
const QStringList& loremWords(); // 62 words, "lorem" first
const QStringList& firstNames();
const QStringList& lastNames();
const QStringList& streets();
const QStringList& cities();
inline constexpr const char* kEmailDomain = "example.com"; // reserved for examples (RFC 2606)

struct TestCard {
    QString brand;
    QString number; // as written, with its spaces
    QString note;
};
const std::vector<TestCard>& testCards();

// A fictitious person.
struct Person {
    QString firstName;
    QString surname;
};
Person person(const RandomWords& random);
// First initial and surname in lower case, then 10 to 99.
QString username(const Person& person, const RandomWords& random);
// "412 Mill Lane, Ashford 40213": house 1 to 999, a street, a city and a five-digit code.
QString address(const RandomWords& random);

// Placeholder text as the query asks: the first whole decimal piece is the count (limited to
// 1...50, 1 without one; a number that does not fit 64 bits is no number), the first unit word
// ("word(s)", "sentence(s)", "paragraph(s)") the unit, paragraphs without one.
QString lorem(const QString& query, const RandomWords& random);
// Sentence i of the placeholder text: 8 to 14 words from position 7i of the word list.
QString sentence(int index, const RandomWords& random);

// One row of the extension: what it shows and what Copy and Paste hand on.
struct Row {
    QString id;
    QString title;
    QString detail;
    QString value;

    bool operator==(const Row&) const = default;
};

// The rows of a section. Every call draws anew; the identifiers read `now` once and take `uuid`
// as the new random UUID.
std::vector<Row> rows(const QString& section, const QString& query, const QDateTime& now, const QUuid& uuid,
                      const RandomWords& random);

} // namespace pelko::TestData
