/*
 * Checks UnitConverter and its unit table. Typed questions go through convert, which returns an
 * ordered list of conversions. The first entry of that list is compared for its formatted result,
 * its normalised input and, where given, every target symbol. leadingNumber and formatNumber are
 * checked on their own. The table tests look up units by loose names, check that the alias count
 * matches the lookup table and that related names stay in their category, and compare every
 * same-category pair with GNU units run as a child process.
 */
#include "core/calc/UnitConverter.h"

#include "support/Requirements.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace pelko {

using UnitConverter::lookup;

namespace {

// Joins the target symbols of a conversion list with spaces, so a whole list can be compared with
// one expected string and printed when a row fails.
QString symbols(const std::vector<UnitConversion>& list)
{
    QStringList out;
    for (const UnitConversion& c : list)
        out << c.toSymbol;
    return out.join(u' ');
}

} // namespace

// When no target is typed, the converter offers a set of related units, such as °F and K for "0
// c", and the expected list fixes their order. The separator may be a word, an arrow or "=", or
// may be missing. Feet and inches combine into inches before converting: 6 ft 2 in is 74 in, and
// 74 × 2.54 gives 187.96 cm. Mismatched categories, unknown units, a missing number or unit, a
// malformed number, a number that overflows a double and non-ASCII digits all give an empty list.
TEST(UnitConverter, AnswersTypedUnitQuestions)
{
    struct Case {
        const char* text;
        const char* formatted; // of the first conversion; nullptr: no conversion at all
        const char* input;
        const char* targets;   // every target symbol, in order; nullptr: not checked
    };
    const Case cases[] = {
        {"5 km to mi", "3.1069 mi", "5 km", "mi"},
        {"5 km in mi", "3.1069 mi", "5 km", nullptr},
        {"5 km -> mi", "3.1069 mi", "5 km", nullptr},
        {"5 km → mi", "3.1069 mi", "5 km", nullptr},
        {"5 km = mi", "3.1069 mi", "5 km", nullptr},
        {"5 km equals mi", "3.1069 mi", "5 km", nullptr},
        {"Convert 5 km into miles", "3.1069 mi", "5 km", nullptr},
        {"5 km mi", "3.1069 mi", "5 km", nullptr},
        {"100 f in c", "37.7778 °C", "100 °F", nullptr},
        {"-40 c to f", "-40 °F", "-40 °C", nullptr},
        {"0 k to c", "-273.15 °C", "0 K", nullptr},
        {"0 c", "32 °F", "0 °C", "°F K"},
        {"3 miles", "4.828 km", "3 mi", "km m cm mm ft in yd"},
        {"1 light year", "9,460,730,472,580.8 km", "1 ly", "km mi"},
        {"5 fl oz", "0.1479 L", "5 fl oz", "L mL gal qt pt cup tbsp tsp"},
        {"how many feet in 3 miles", "15,840 ft", "3 mi", "ft"},
        {"how much is 5 km in miles?", "3.1069 mi", "5 km", nullptr},
        {"5' 11", "180.34 cm", "71 in", "cm m ft"},
        {"5' 11\"", "180.34 cm", "71 in", nullptr},
        {"6 ft 2 in to cm", "187.96 cm", "74 in", "cm"},
        {"6 ft 2 in cm", "187.96 cm", "74 in", nullptr},
        {"6 ft", "0.001829 km", "6 ft", "km m cm mm mi in yd"},
        {"10 in in cm", "25.4 cm", "10 in", nullptr},
        {"2 cubic meters to liters", "2,000 L", "2 m³", nullptr},
        {"1e-3 km to m", "1 m", "0.001 km", nullptr},
        {"1e3 m to km", "1 km", "1,000 m", nullptr},
        // The shared comma rule: thousands when exactly three digits follow, else a decimal mark.
        {"1,000 m to km", "1 km", "1,000 m", nullptr},
        {"1,5 m to cm", "150 cm", "1.5 m", nullptr},
        {"1 gbps to mb/s", "125 MB/s", "1 Gbps", nullptr},
        {"1 mb/s in mbps", "8 Mbps", "1 MB/s", nullptr},
        {"1 kib to kb", "1.024 kB", "1 KiB", nullptr},
        {"1 atm to kpa", "101.32 kPa", "1 atm", nullptr}, // 101.325: the tie goes to the even digit
        {"30 mpg to l/100km", "7.8405 L/100km", "30 mpg", nullptr},
        {"1 yr to d", "365.25 d", "1 yr", nullptr},
        {"90 deg to rad", "1.5708 rad", "90 °", nullptr},
        {"0.000123456 km to km", "0.0001235 km", "0.0001235 km", nullptr},
        {"5 kg to km", nullptr, nullptr, nullptr},
        {"5 km to kelvin", nullptr, nullptr, nullptr},
        {"6 ft 2 in to kg", nullptr, nullptr, nullptr},
        {"5 xyz", nullptr, nullptr, nullptr},
        {"5", nullptr, nullptr, nullptr},
        {"km", nullptr, nullptr, nullptr},
        {"1.2.3 m", nullptr, nullptr, nullptr},
        {"1e999 m to km", nullptr, nullptr, nullptr},
        {"٣ km to m", nullptr, nullptr, nullptr},
        {"", nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const auto list = UnitConverter::convert(QString::fromUtf8(c.text));
        // A null formatted string marks a row that must give no conversion. The joined symbols
        // appear in the failure message to show what came back instead.
        if (!c.formatted) {
            EXPECT_TRUE(list.empty()) << c.text << " gave " << symbols(list).toStdString();
            continue;
        }
        // ASSERT returns from the test on failure, so front() is never called on an empty list.
        ASSERT_FALSE(list.empty()) << c.text;
        EXPECT_EQ(list.front().formatted(), QString::fromUtf8(c.formatted)) << c.text;
        EXPECT_EQ(list.front().input(), QString::fromUtf8(c.input)) << c.text;
        if (c.targets) {
            EXPECT_EQ(symbols(list), QString::fromUtf8(c.targets)) << c.text;
        }
    }
    // Long input ends promptly with no answer.
    EXPECT_TRUE(UnitConverter::convert(QStringLiteral("1 ") + QStringLiteral("km ").repeated(33000) + QStringLiteral("to mi")).empty());
    // These cover a long chain of unit words, the feet-and-inches form followed by a huge gap, and
    // a number of a hundred thousand digits; each must give an empty list.
    EXPECT_TRUE(UnitConverter::convert(QStringLiteral("5' 11") + QString(100000, u' ') + QStringLiteral("x")).empty());
    EXPECT_TRUE(UnitConverter::convert(QString(100000, u'9') + QStringLiteral(" m")).empty());

    // Each conversion also carries the category name of its units, here "length".
    const auto km = UnitConverter::convert(QStringLiteral("5 km to mi"));
    EXPECT_EQ(km.front().category, "length");
}

// leadingNumber splits a text into its first number and the rest after the space, or fails. It
// follows the same comma rule and takes an exponent only when digits follow the e, so "1e3" is
// 1000 while "5em" keeps "em" as the rest. A number with no text after it, a second decimal point,
// or a leading comma, e or lone minus gives nullopt.
TEST(UnitConverter, ReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        std::optional<double> number;
        const char* rest;
    };
    const Case cases[] = {
        {"1,000 m", 1000, "m"}, {"1,5 m", 1.5, "m"}, {"1e3 m", 1000, "m"}, {"1e-3 km", 0.001, "km"},
        {"-40 c to f", -40, "c to f"}, {"5em", 5, "em"}, {"5e", 5, "e"}, {"1_000 g", 1000, "g"},
        {"1.2.3 m", std::nullopt, ""}, {"5", std::nullopt, ""}, {",5 m", std::nullopt, ""},
        {"e5 m", std::nullopt, ""}, {"- m", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const auto read = UnitConverter::leadingNumber(QString::fromUtf8(c.text));
        ASSERT_EQ(read.has_value(), c.number.has_value()) << c.text;
        if (read) {
            EXPECT_DOUBLE_EQ(read->number, *c.number) << c.text;
            EXPECT_EQ(read->rest, QString::fromUtf8(c.rest)) << c.text;
        }
    }
}

// formatNumber keeps fewer decimals as the value grows, with thousands grouping: four decimals for
// 3.10686 and 37.77777, two for 1609.344, and one for 160934.4 and 1234567.89. Values below one
// keep four significant digits, so 0.000123456 is 0.0001235 and 2.5e-7 is 0.00000025. Trailing
// zeros vanish, so 1.00005 prints as 1 and 99.99996 as 100.
TEST(UnitConverter, FormatsNumbersByMagnitude)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"}, {1234567.89, "1,234,567.9"}, {0.5, "0.5"}, {-0.004567, "-0.004567"}, {0.000123456, "0.0001235"},
        {3.10686, "3.1069"}, {37.77777, "37.7778"}, {1609.344, "1,609.34"}, {160934.4, "160,934.4"},
        {0.125, "0.125"}, {1.00005, "1"}, {2.5e-7, "0.00000025"}, {99.99996, "100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnitConverter::formatNumber(c.value), QString::fromUtf8(c.text)) << c.value;
}

// lookup forgives leading spaces, doubled inner spaces, a plural s, a trailing dot and spelled-out
// names, and it maps the quote marks to inches and feet. Lowercase "mw", "mb" and "mbps" still
// resolve to MW, MB and Mbps, but "Km" finds nothing. Empty and blank names find nothing.
TEST(UnitTable, FindsUnitsByForgivingNames)
{
    struct Case {
        const char* name;
        const char* symbol; // nullptr: none
    };
    const Case cases[] = {
        {"km", "km"}, {"kilometre", "km"}, {"kilometres", "km"}, {"  km", "km"}, {"kms", "km"},
        {"fl  oz", "fl oz"}, {"meters", "m"}, {"miles", "mi"}, {"degrees", "°"}, {"kg.", "kg"},
        {"cubic meters", "m³"}, {"inches", "in"}, {"feet", "ft"}, {"°c", "°C"}, {"°", "°"}, {"mw", "MW"},
        {"mb", "MB"}, {"mbps", "Mbps"}, {"\"", "in"}, {"'", "ft"},
        {"Km", nullptr}, {"xyz", nullptr}, {"", nullptr}, {"   ", nullptr},
    };
    for (const Case& c : cases) {
        const auto* entry = lookup(QString::fromUtf8(c.name));
        if (!c.symbol) {
            EXPECT_EQ(entry, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->unit.symbol, QString::fromUtf8(c.symbol)) << c.name;
    }

    // Every alias is distinct, and every related name resolves to a unit of the same category.
    int aliases = 0;
    for (const auto& e : UnitConverter::units()) {
        aliases += e.aliases.size();
        for (const QString& r : e.related) {
            // Every related name must resolve, and ASSERT stops the test before a null target is
            // dereferenced.
            const auto* target = lookup(r);
            ASSERT_NE(target, nullptr) << r.toStdString();
            EXPECT_EQ(target->category, e.category) << r.toStdString();
        }
    }
    // The table holds one entry per alias, so a duplicate alias would leave it smaller than the
    // summed count.
    EXPECT_EQ(UnitConverter::table().size(), aliases);

    struct Own {
        const char* from;
        double value;
        const char* to;
        double expected;
    };
    const Own own[] = {
        {"day", 1, "hour", 24}, {"year", 1, "day", 365.25}, {"atm", 1, "kpa", 101.325}, {"wh", 1, "j", 3600},
        {"mb/s", 1, "mbps", 8}, {"gbps", 1, "mb/s", 125}, {"kb/s", 1, "kbps", 8}, {"kib", 1, "kb", 1.024},
        {"c", 0, "f", 32}, {"c", 0, "k", 273.15},
    };
    for (const Own& o : own) {
        // convert is called on the source unit with the target unit. For temperatures, 0 °C must
        // give 32 °F and 273.15 K, which checks the offsets as well as the factors. The tolerance
        // is a billionth of the expected value.
        const double got = lookup(QString::fromLatin1(o.from))->unit.convert(o.value, lookup(QString::fromLatin1(o.to))->unit);
        EXPECT_NEAR(got, o.expected, 1e-9 * std::fabs(o.expected)) << o.from << " to " << o.to;
    }
}

// Every pair of units of a category against GNU units, one child process fed all questions.
TEST(UnitTable, AgreesWithGnuUnits)
{
    // findExecutable returns an empty string when no program named units is on the search path,
    // and PELKO_REQUIRE receives that as its condition together with the message.
    const QString units = QStandardPaths::findExecutable(QStringLiteral("units"));
    PELKO_REQUIRE(!units.isEmpty(), QStringLiteral("GNU units is not installed"));
    // How GNU units names each of our units (by our symbol). Temperatures are affine and use
    // its functions; the fuel pair is reciprocal and is checked as such below.
    const std::map<QString, QString> names{
        {"mm", "mm"}, {"cm", "cm"}, {"m", "m"}, {"km", "km"}, {"in", "inch"}, {"ft", "ft"}, {"yd", "yard"},
        {"mi", "mile"}, {"nmi", "nauticalmile"}, {"ly", "lightyear"}, {"au", "au"},
        {"mg", "mg"}, {"g", "gram"}, {"kg", "kg"}, {"t", "tonne"}, {"lb", "lb"}, {"oz", "oz"}, {"st", "stone"},
        {"mL", "ml"}, {"cL", "centiliter"}, {"dL", "deciliter"}, {"L", "liter"}, {"m³", "m^3"}, {"ft³", "ft^3"},
        {"gal", "gallon"}, {"qt", "quart"}, {"pt", "pint"}, {"cup", "cup"}, {"fl oz", "floz"},
        {"tbsp", "tablespoon"}, {"tsp", "teaspoon"},
        {"m²", "m^2"}, {"km²", "km^2"}, {"ft²", "ft^2"}, {"in²", "inch^2"}, {"mi²", "mile^2"}, {"ac", "acre"},
        {"ha", "hectare"},
        {"km/h", "km/hr"}, {"mph", "mile/hr"}, {"m/s", "m/s"}, {"kn", "knot"},
        {"ms", "ms"}, {"s", "s"}, {"min", "min"}, {"h", "hr"}, {"d", "day"}, {"wk", "week"}, {"yr", "julianyear"},
        {"bit", "bit"}, {"B", "byte"}, {"kB", "kilobyte"}, {"MB", "megabyte"}, {"GB", "gigabyte"},
        {"TB", "terabyte"}, {"PB", "petabyte"}, {"KiB", "kibibyte"}, {"MiB", "mebibyte"}, {"GiB", "gibibyte"},
        {"TiB", "tebibyte"},
        {"bps", "bit/s"}, {"kbps", "kilobit/s"}, {"Mbps", "megabit/s"}, {"Gbps", "gigabit/s"}, {"B/s", "byte/s"},
        {"KB/s", "kilobyte/s"}, {"MB/s", "megabyte/s"}, {"GB/s", "gigabyte/s"},
        {"J", "J"}, {"kJ", "kJ"}, {"cal", "thermcalorie"}, {"kcal", "kilothermcalorie"}, {"Wh", "W hr"},
        {"kWh", "kW hr"},
        {"Pa", "Pa"}, {"kPa", "kPa"}, {"hPa", "hPa"}, {"bar", "bar"}, {"psi", "psi"}, {"atm", "atm"},
        {"mmHg", "mmHg"},
        {"W", "W"}, {"kW", "kW"}, {"MW", "MW"}, {"hp", "hp"},
        {"°", "degree"}, {"rad", "radian"},
    };
    // Holds one question per ordered pair of units: the expression handed to GNU units, the unit
    // wanted, and the result of this converter for the same conversion.
    struct Question {
        QString have;
        QString want;
        double ours;
    };
    std::vector<Question> questions;
    for (const auto& a : UnitConverter::units()) {
        for (const auto& b : UnitConverter::units()) {
            // Pairs are ordered, so both directions are asked; a unit paired with itself and pairs
            // across categories are skipped.
            if (&a == &b || a.category != b.category)
                continue;
            if (a.category == QLatin1String("temperature")) {
                static const std::map<QString, QString> fn{{"°C", "tempC"}, {"°F", "tempF"}, {"K", "tempK"}};
                // The source scale is written as a call such as tempC(37) and the target as the
                // matching function name, so both sides convert 37 degrees. at() throws if any
                // other temperature symbol appears.
                questions.push_back({fn.at(a.unit.symbol) + "(37)", fn.at(b.unit.symbol), a.unit.convert(37, b.unit)});
            } else if (a.category == QLatin1String("fuel")) {
                const QString mpg = QStringLiteral("mile/gallon");
                const QString l100 = QStringLiteral("liter/(100 km)");
                const bool fromMpg = a.unit.symbol == QLatin1String("mpg");
                questions.push_back({QStringLiteral("1/(30 %1)").arg(fromMpg ? mpg : l100), fromMpg ? l100 : mpg,
                                     a.unit.convert(30, b.unit)});
            } else {
                // Every other unit needs a GNU units name. The assertion names the missing symbol
                // and stops the test before at() would throw.
                ASSERT_TRUE(names.count(a.unit.symbol)) << a.unit.symbol.toStdString();
                // Other categories ask how many target units make one source unit.
                questions.push_back({QStringLiteral("1 ") + names.at(a.unit.symbol), names.at(b.unit.symbol),
                                     a.unit.convert(1, b.unit)});
            }
        }
    }
    // One process answers every question, fed as pairs of lines: the quantity, then the unit
    // wanted.
    QByteArray input;
    for (const Question& q : questions)
        input += q.have.toUtf8() + '\n' + q.want.toUtf8() + '\n';
    QProcess process;
    // -t asks for terse output, one bare number per answer, and -d 15 for fifteen digits, enough
    // for the relative tolerance used below.
    process.start(units, {QStringLiteral("-t"), QStringLiteral("-d"), QStringLiteral("15")});
    ASSERT_TRUE(process.waitForStarted());
    process.write(input);
    // Closing the write channel ends the input, so the process can finish after its last answer
    // instead of waiting for more.
    process.closeWriteChannel();
    // Waits up to 60 seconds for all answers.
    ASSERT_TRUE(process.waitForFinished(60000));
    const QStringList answers = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // Empty lines are skipped, so each question must give exactly one answer line. When the counts
    // differ, standard error is printed to help find the rejected question.
    ASSERT_EQ(answers.size(), qsizetype(questions.size())) << process.readAllStandardError().toStdString();
    for (std::size_t k = 0; k < questions.size(); ++k) {
        bool ok = false;
        const double theirs = answers[k].trimmed().toDouble(&ok);
        ASSERT_TRUE(ok) << questions[k].have.toStdString() << " -> " << questions[k].want.toStdString() << ": "
                        << answers[k].toStdString();
        // The tolerance is relative: one part in a trillion of the value GNU units gives.
        EXPECT_NEAR(questions[k].ours, theirs, std::fabs(theirs) * 1e-12)
            << questions[k].have.toStdString() << " -> " << questions[k].want.toStdString();
    }
}

} // namespace pelko
