/*
 * Produces the rows of the test-data extension: invented people, identifiers, public test card
 * numbers and lorem ipsum text sized by the typed query. All randomness comes from the caller's
 * RandomWords through DevUtilities::drawBelow, and the current time and UUID are passed in as
 * well, so given the same draws a call gives the same rows. The word, name and card lists are
 * fixed and built once, on first use, into function-local statics. rows() picks the section by
 * exact name and falls back to lorem text for any other section.
 */
#include "core/extensions/TestData.h"

#include "core/text/Graphemes.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>

namespace pelko::TestData {

namespace {

// Narrows the drawn value to int; every bound passed in this file fits an int, so the result does
// too.
int below(std::uint64_t n, const RandomWords& random)
{
    return int(DevUtilities::drawBelow(n, random));
}

// Splits on runs of whitespace and drops the empty pieces, so "  3  words " gives "3" and "words".
QStringList pieces(const QString& text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.split(space, Qt::SkipEmptyParts);
}

// The count a piece gives, when it is a whole decimal number that fits 64 bits.
std::optional<qint64> wholeNumber(const QString& piece)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    // The pattern turns away "3.5" and "5x"; a run of digits too long for 64 bits passes it, but
    // toLongLong then fails and the piece counts as no number.
    if (!decimal.match(piece).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = piece.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

QString paragraph(int index, const RandomWords& random)
{
    // Four to six sentences; sentence indexes 6·index+i never overlap between paragraphs, since a
    // paragraph uses at most six of them.
    const int sentences = 4 + below(3, random);
    QStringList parts;
    for (int i = 0; i < sentences; ++i)
        parts << sentence(6 * index + i, random);
    return parts.join(QLatin1Char(' '));
}

QString twoDigits(int value)
{
    // Pads with zeros to two digits: 7 becomes "07".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

const QStringList& loremWords()
{
    // Each literal ends in a space before the next one begins, so splitting on single spaces gives
    // 62 words and no empty pieces.
    static const QStringList words = QStringLiteral(
        "lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor incididunt ut labore et "
        "dolore magna aliqua enim ad minim veniam quis nostrud exercitation ullamco laboris nisi aliquip ex ea "
        "commodo consequat duis aute irure in reprehenderit voluptate velit esse cillum fugiat nulla pariatur "
        "excepteur sint occaecat cupidatat non proident sunt culpa qui officia deserunt mollit anim id est laborum")
                                         .split(QLatin1Char(' '));
    return words;
}

const QStringList& firstNames()
{
    static const QStringList names = {
        QStringLiteral("Ana"),   QStringLiteral("Bram"),  QStringLiteral("Chen"),  QStringLiteral("Dara"),
        QStringLiteral("Emil"),  QStringLiteral("Farah"), QStringLiteral("Goran"), QStringLiteral("Hana"),
        QStringLiteral("Ivo"),   QStringLiteral("Jun"),   QStringLiteral("Kofi"),  QStringLiteral("Lina"),
        QStringLiteral("Mateo"), QStringLiteral("Nia"),   QStringLiteral("Omar"),  QStringLiteral("Priya"),
        QStringLiteral("Quinn"), QStringLiteral("Rosa"),  QStringLiteral("Sven"),  QStringLiteral("Tomas"),
        QStringLiteral("Uma"),   QStringLiteral("Vera"),  QStringLiteral("Wei"),   QStringLiteral("Yusuf"),
        QStringLiteral("Zara")};
    return names;
}

const QStringList& lastNames()
{
    static const QStringList names = {
        QStringLiteral("Andersen"), QStringLiteral("Bauer"),  QStringLiteral("Costa"),    QStringLiteral("Diallo"),
        QStringLiteral("Evans"),    QStringLiteral("Fischer"), QStringLiteral("Garcia"),  QStringLiteral("Haddad"),
        QStringLiteral("Ito"),      QStringLiteral("Jensen"), QStringLiteral("Kim"),      QStringLiteral("Lopez"),
        QStringLiteral("Mensah"),   QStringLiteral("Novak"),  QStringLiteral("Okafor"),   QStringLiteral("Petrov"),
        QStringLiteral("Quispe"),   QStringLiteral("Rossi"),  QStringLiteral("Suzuki"),   QStringLiteral("Tanaka"),
        QStringLiteral("Usman"),    QStringLiteral("Virtanen"), QStringLiteral("Wang"),   QStringLiteral("Yilmaz"),
        QStringLiteral("Zhang")};
    return names;
}

const QStringList& streets()
{
    static const QStringList names = {QStringLiteral("Harbor Road"),   QStringLiteral("Maple Street"),
                                      QStringLiteral("Station Lane"),  QStringLiteral("Orchard Avenue"),
                                      QStringLiteral("Mill Lane"),     QStringLiteral("Bridge Street"),
                                      QStringLiteral("Park Row"),      QStringLiteral("Quay Street")};
    return names;
}

const QStringList& cities()
{
    static const QStringList names = {QStringLiteral("Springfield"), QStringLiteral("Riverton"), QStringLiteral("Lakeside"),
                                      QStringLiteral("Fairview"),    QStringLiteral("Ashford"),  QStringLiteral("Greenfield"),
                                      QStringLiteral("Hillcrest"),   QStringLiteral("Brookside")};
    return names;
}

const std::vector<TestCard>& testCards()
{
    static const std::vector<TestCard> cards = {
        {QStringLiteral("Visa"), QStringLiteral("4242 4242 4242 4242"), QStringLiteral("Succeeds")},
        {QStringLiteral("Visa (debit)"), QStringLiteral("4000 0566 5566 5556"), QStringLiteral("Succeeds")},
        {QStringLiteral("Mastercard"), QStringLiteral("5555 5555 5555 4444"), QStringLiteral("Succeeds")},
        {QStringLiteral("American Express"), QStringLiteral("3782 822463 10005"), QStringLiteral("Succeeds · 4-digit CVC")},
        {QStringLiteral("Discover"), QStringLiteral("6011 1111 1111 1117"), QStringLiteral("Succeeds")},
        {QStringLiteral("Visa"), QStringLiteral("4000 0000 0000 0002"), QStringLiteral("Declined")},
        {QStringLiteral("Visa"), QStringLiteral("4000 0000 0000 9995"), QStringLiteral("Declined · insufficient funds")},
    };
    return cards;
}

Person person(const RandomWords& random)
{
    Person drawn;
    // The bounds of 25 match the lengths of both name lists, so a list that changes length needs
    // its bound changed too.
    drawn.firstName = firstNames()[below(25, random)];
    drawn.surname = lastNames()[below(25, random)];
    return drawn;
}

QString username(const Person& person, const RandomWords& random)
{
    // Example: Ana Costa with a draw of 5 gives "acosta15"; the number always falls in 10–99.
    return (person.firstName.left(1) + person.surname).toLower() + QString::number(below(90, random) + 10);
}

QString address(const RandomWords& random)
{
    // House numbers fall in 1–999 and postal codes in 10000–99999.
    const int house = below(999, random) + 1;
    const QString& street = streets()[below(8, random)];
    const QString& city = cities()[below(8, random)];
    const int code = below(90000, random) + 10000;
    return QString::number(house) + QLatin1Char(' ') + street + QStringLiteral(", ") + city + QLatin1Char(' ')
           + QStringLiteral("%1").arg(code, 5, 10, QLatin1Char('0'));
}

QString sentence(int index, const RandomWords& random)
{
    const QStringList& words = loremWords();
    // Each index starts seven words further on, modulo 62: index 9 gives 63 % 62 = 1, starting at
    // "ipsum".
    const int start = int((7LL * index) % words.size());
    // Between 8 and 14 words, wrapping to the start of the list past its end; since the text is
    // never empty, upper-casing its first character is always possible.
    const int length = 8 + below(7, random);
    QStringList taken;
    for (int i = 0; i < length; ++i)
        taken << words[(start + i) % words.size()];
    QString text = taken.join(QLatin1Char(' '));
    text[0] = text[0].toUpper();
    return text + QLatin1Char('.');
}

QString lorem(const QString& query, const RandomWords& random)
{
    // Lower-casing first lets "Words" and "WORDS" count as units.
    const QStringList parts = pieces(query.toLower());
    int count = 1;
    for (const QString& piece : parts) {
        if (const std::optional<qint64> number = wholeNumber(piece)) {
            // The first whole number anywhere in the query sets the count, clamped to 1–50: "0
            // sentences" gives one sentence, "500 words" gives 50.
            count = int(std::clamp<qint64>(*number, 1, 50));
            break;
        }
    }
    // Without a unit word the text is paragraphs, so an empty query gives one paragraph.
    QString unit = QStringLiteral("paragraphs");
    static const QStringList units = {QStringLiteral("word"),      QStringLiteral("words"),
                                      QStringLiteral("sentence"),  QStringLiteral("sentences"),
                                      QStringLiteral("paragraph"), QStringLiteral("paragraphs")};
    for (const QString& piece : parts) {
        if (units.contains(piece)) {
            unit = piece;
            break;
        }
    }

    QStringList out;
    if (unit.startsWith(QLatin1String("word"))) {
        const QStringList& words = loremWords();
        // Words need no draws: they are the list's first words in order, wrapping after 62, so "70
        // words" repeats "lorem" through "sit amet consectetur adipiscing elit" once more.
        for (int i = 0; i < count; ++i)
            out << words[i % words.size()];
        return out.join(QLatin1Char(' '));
    }
    if (unit.startsWith(QLatin1String("sentence"))) {
        for (int i = 0; i < count; ++i)
            out << sentence(i, random);
        return out.join(QLatin1Char(' '));
    }
    for (int j = 0; j < count; ++j)
        out << paragraph(j, random);
    return out.join(QStringLiteral("\n\n"));
}

// The section is compared exactly with the three named constants; every other section name gets
// the single lorem row.
std::vector<Row> rows(const QString& section, const QString& query, const QDateTime& now, const QUuid& uuid,
                      const RandomWords& random)
{
    if (section == QLatin1String(kPerson)) {
        const Person drawn = person(random);
        const QString domain = QString::fromLatin1(kEmailDomain);
        const QString name = drawn.firstName + QLatin1Char(' ') + drawn.surname;
        const QString email = (drawn.firstName + QLatin1Char('.') + drawn.surname).toLower() + QLatin1Char('@') + domain;
        const QString user = username(drawn, random);
        // The last two digits are drawn from 00–99, as the row's note about the 555-01xx range
        // describes.
        const QString phone = QStringLiteral("+1 202-555-01") + twoDigits(below(100, random));
        const QString place = address(random);
        return {
            {QStringLiteral("person.name"), name, QStringLiteral("Full name"), name},
            {QStringLiteral("person.email"), email, QStringLiteral("Email · ") + domain + QStringLiteral(" is reserved for examples"), email},
            {QStringLiteral("person.username"), user, QStringLiteral("Username"), user},
            {QStringLiteral("person.phone"), phone, QStringLiteral("Phone · the 555-01xx range is fictional"), phone},
            {QStringLiteral("person.address"), place, QStringLiteral("Postal address · invented"), place},
        };
    }
    if (section == QLatin1String(kIdentifiers)) {
        const QString upper = uuid.toString(QUuid::WithoutBraces).toUpper();
        const QString lower = upper.toLower();
        QString token;
        // Shifting each draw right by 60 leaves a value of 0–15, one hex digit per draw, for 32
        // digits in total.
        for (int i = 0; i < 32; ++i)
            token += QString::number(random() >> 60, 16);
        const QDateTime utc = now.toTimeZone(QTimeZone::utc());
        // The Unix seconds do not depend on time zone, while the ISO text is converted to UTC
        // first so that its "Z" is true.
        const QString unix = QString::number(now.toSecsSinceEpoch());
        const QString iso = utc.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
        return {
            {QStringLiteral("id.uuid"), upper, QStringLiteral("UUID v4"), upper},
            {QStringLiteral("id.uuid.lower"), lower, QStringLiteral("UUID v4 · lowercase"), lower},
            {QStringLiteral("id.token"), token, QStringLiteral("32 hex characters"), token},
            {QStringLiteral("id.unix"), unix, QStringLiteral("Unix timestamp · now"), unix},
            {QStringLiteral("id.iso"), iso, QStringLiteral("ISO 8601 · now"), iso},
        };
    }
    if (section == QLatin1String(kTestCards)) {
        std::vector<Row> out;
        const std::vector<TestCard>& cards = testCards();
        for (size_t i = 0; i < cards.size(); ++i) {
            QString digits = cards[i].number;
            // The fourth field gets the digits alone, "4242424242424242", while the title keeps
            // the grouped form with spaces.
            digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
            out.push_back({QStringLiteral("card.") + QString::number(i), cards[i].number,
                           cards[i].brand + QStringLiteral(" · ") + cards[i].note + QStringLiteral(" · any future expiry, any CVC"),
                           digits});
        }
        return out;
    }
    const QString text = lorem(query, random);
    // Titles over 80 user-perceived characters are cut at 80 and given an ellipsis; the word count
    // is taken from the full text.
    const QString title = Graphemes::count(text) > 80 ? Graphemes::left(text, 80) + QStringLiteral("…") : text;
    return {{QStringLiteral("lorem"), title,
             QString::number(pieces(text).size()) + QStringLiteral(" words · type 3 paragraphs, 2 sentences or 40 words"),
             text}};
}

} // namespace pelko::TestData
