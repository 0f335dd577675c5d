/*
 * Holds the unit data and resolves typed unit names. rows() is a fixed table of units, each with a
 * category, a display symbol, its size in the category's base unit, an offset, a reciprocal flag,
 * aliases and optional related names. units() turns these rows once into Entry objects and fills
 * empty related lists from categoryRelated(). table() indexes every alias to its entry, and
 * lookup() trims a name and tries it as given, with doubled spaces reduced, and without a plural
 * ending or a final dot. All data is built on first use in function-local statics and never
 * changes afterwards.
 */
#include "core/calc/UnitTable.h"

#include "core/text/SpaceTrim.h"

namespace pelko::UnitConverter {

namespace {

// One unit as written in the table; its strings are kept as C strings and decoded to QString in
// units().
struct Row {
    const char* category;
    const char* symbol; // UTF-8
    // Size of one unit in the category's base unit, for example 1000 for km against the metre.
    double factor;
    // Non-zero only in the two temperature rows (273.15 and 459.67).
    double offset;
    // Set only for mpg, whose scale runs the other way to L/100km.
    bool reciprocal;
    std::vector<const char*> aliases; // UTF-8
    std::vector<const char*> related; // empty: the category's list
};

// Base units: metre, kilogram, kelvin, litre, square metre, metre per second, second, byte,
// bit per second, joule, pascal, watt, degree, litre per 100 km.
constexpr double kInch = 0.0254;                // international inch (1959)
// The cubic foot, 0.3048³ × 1000 ≈ 28.317 L, and the square foot, ≈ 0.0929 m², derive from this.
constexpr double kFoot = 0.3048;                // international foot
// An acre is 4840 square yards: 0.9144² × 4840 ≈ 4046.86 m².
constexpr double kYard = 0.9144;                // international yard
// Gives mph = 1609.344 / 3600 = 0.44704 m/s.
constexpr double kMile = 1609.344;              // international mile
// oz = lb/16 ≈ 28.35 g; st = 14 lb ≈ 6.35 kg.
constexpr double kPound = 0.45359237;           // international avoirdupois pound (1959)
constexpr double kGallon = 3.785411784;         // US liquid gallon, litres (231 cubic inches)
// So a cup is gal/16 ≈ 236.6 mL, a fl oz ≈ 29.57 mL, a tbsp ≈ 14.79 mL and a tsp ≈ 4.93 mL.
constexpr double kFluidOunce = kGallon / 128;   // US customary fluid ounce
// psi = lb × g / in² ≈ 6894.76 Pa, and hp = 550 × ft × lb × g ≈ 745.70 W.
constexpr double kStandardGravity = 9.80665;    // m/s², for pound-force

// Rows are built once on the first call, and their order is the order of units() and of alias
// insertion in table().
const std::vector<Row>& rows()
{
    // Aliases are all lower case, so case carries no meaning: "b" is the byte and "bit" the bit,
    // "mb" a megabyte and "mbps" megabits per second. The temperature numbers fit kelvin = (value
    // + offset) × factor, so 32 °F gives (32 + 459.67) × 5/9 = 273.15, the same as 0 °C. The mpg
    // factor, 100 × gal / (mi/1000), is about 235.215, so 30 mpg stands against about 7.84
    // L/100km. One radian is 180/π ≈ 57.2958 degrees.
    static const std::vector<Row> data{
        // Length
        {"length", "mm", 0.001, 0, false, {"mm", "millimeter", "millimetre"}, {}},
        {"length", "cm", 0.01, 0, false, {"cm", "centimeter", "centimetre"}, {}},
        {"length", "m", 1, 0, false, {"m", "meter", "metre"}, {}},
        {"length", "km", 1000, 0, false, {"km", "kilometer", "kilometre"}, {}},
        {"length", "in", kInch, 0, false, {"in", "inch", "inches", "\""}, {}},
        {"length", "ft", kFoot, 0, false, {"ft", "foot", "feet", "'"}, {}},
        {"length", "yd", kYard, 0, false, {"yd", "yard"}, {}},
        {"length", "mi", kMile, 0, false, {"mi", "mile"}, {}},
        {"length", "nmi", 1852, 0, false, {"nmi", "nautical mile"}, {}},
        // The IAU light year: a Julian year of light travel.
        {"length", "ly", 9460730472580800.0, 0, false, {"ly", "light year", "lightyear"}, {"km", "mi"}},
        {"length", "au", 149597870700.0, 0, false, {"au"}, {"km", "mi"}},
        // Mass
        {"mass", "mg", 1e-6, 0, false, {"mg", "milligram"}, {}},
        {"mass", "g", 0.001, 0, false, {"g", "gram"}, {}},
        {"mass", "kg", 1, 0, false, {"kg", "kilogram", "kilo"}, {}},
        {"mass", "t", 1000, 0, false, {"t", "ton", "tonne", "metric ton"}, {}},
        {"mass", "lb", kPound, 0, false, {"lb", "lbs", "pound"}, {}},
        {"mass", "oz", kPound / 16, 0, false, {"oz", "ounce"}, {}},
        {"mass", "st", kPound * 14, 0, false, {"st", "stone"}, {}},
        // Temperature, affine on kelvin.
        {"temperature", "°C", 1, 273.15, false, {"c", "°c", "celsius", "centigrade"}, {}},
        {"temperature", "°F", 5.0 / 9.0, 459.67, false, {"f", "°f", "fahrenheit"}, {}},
        {"temperature", "K", 1, 0, false, {"k", "kelvin"}, {}},
        // Volume, in litres.
        {"volume", "mL", 0.001, 0, false, {"ml", "milliliter", "millilitre"}, {}},
        {"volume", "cL", 0.01, 0, false, {"cl", "centiliter", "centilitre"}, {}},
        {"volume", "dL", 0.1, 0, false, {"dl", "deciliter", "decilitre"}, {}},
        {"volume", "L", 1, 0, false, {"l", "liter", "litre"}, {}},
        {"volume", "m³", 1000, 0, false, {"m3", "m³", "cubic meter", "cubic metre"}, {"l", "gal", "ft3"}},
        {"volume", "ft³", kFoot * kFoot * kFoot * 1000, 0, false, {"ft3", "ft³", "cubic foot", "cubic feet"},
         {"m3", "l", "gal"}},
        {"volume", "gal", kGallon, 0, false, {"gal", "gallon"}, {}},
        {"volume", "qt", kGallon / 4, 0, false, {"qt", "quart"}, {}},
        {"volume", "pt", kGallon / 8, 0, false, {"pt", "pint"}, {}},
        {"volume", "cup", kGallon / 16, 0, false, {"cup", "cups"}, {}},
        {"volume", "fl oz", kFluidOunce, 0, false, {"fl oz", "floz", "fluid ounce"}, {}},
        {"volume", "tbsp", kFluidOunce / 2, 0, false, {"tbsp", "tablespoon"}, {}},
        {"volume", "tsp", kFluidOunce / 6, 0, false, {"tsp", "teaspoon"}, {}},
        // Area
        {"area", "m²", 1, 0, false, {"m2", "m²", "sqm", "sq m", "square meter", "square metre"}, {}},
        {"area", "km²", 1e6, 0, false, {"km2", "km²", "sq km", "square kilometer"}, {}},
        {"area", "ft²", kFoot * kFoot, 0, false, {"ft2", "ft²", "sqft", "sq ft", "square foot", "square feet"}, {}},
        {"area", "in²", kInch * kInch, 0, false, {"in2", "in²", "sq in", "square inch"}, {}},
        {"area", "mi²", kMile * kMile, 0, false, {"mi2", "mi²", "sq mi", "square mile"}, {}},
        {"area", "ac", kYard * kYard * 4840, 0, false, {"acre", "ac"}, {}},
        {"area", "ha", 10000, 0, false, {"ha", "hectare"}, {}},
        // Speed
        {"speed", "km/h", 1000.0 / 3600.0, 0, false, {"km/h", "kmh", "kph", "kmph"}, {}},
        {"speed", "mph", kMile / 3600, 0, false, {"mph", "mi/h"}, {}},
        {"speed", "m/s", 1, 0, false, {"m/s", "mps"}, {}},
        {"speed", "kn", 1852.0 / 3600.0, 0, false, {"kn", "kt", "knot", "knots"}, {}},
        // Duration
        {"duration", "ms", 0.001, 0, false, {"ms", "millisecond"}, {"s", "min"}},
        {"duration", "s", 1, 0, false, {"s", "sec", "second"}, {}},
        {"duration", "min", 60, 0, false, {"min", "minute"}, {}},
        {"duration", "h", 3600, 0, false, {"h", "hr", "hour"}, {}},
        {"duration", "d", 86400, 0, false, {"d", "day"}, {"h", "min", "wk", "yr"}},
        {"duration", "wk", 604800, 0, false, {"wk", "week"}, {"d", "h", "yr"}},
        {"duration", "yr", 31557600, 0, false, {"yr", "year"}, {"d", "wk", "h"}}, // 365.25 days
        // Data, in bytes: decimal prefixes up to petabytes, binary ones up to tebibytes.
        {"data", "bit", 0.125, 0, false, {"bit", "bits"}, {"b", "kb"}},
        {"data", "B", 1, 0, false, {"b", "byte"}, {}},
        {"data", "kB", 1e3, 0, false, {"kb", "kilobyte"}, {}},
        {"data", "MB", 1e6, 0, false, {"mb", "megabyte"}, {}},
        {"data", "GB", 1e9, 0, false, {"gb", "gigabyte"}, {}},
        {"data", "TB", 1e12, 0, false, {"tb", "terabyte"}, {}},
        {"data", "PB", 1e15, 0, false, {"pb", "petabyte"}, {}},
        {"data", "KiB", 1024.0, 0, false, {"kib", "kibibyte"}, {"kb", "mib"}},
        {"data", "MiB", 1048576.0, 0, false, {"mib", "mebibyte"}, {"mb", "gib"}},
        {"data", "GiB", 1073741824.0, 0, false, {"gib", "gibibyte"}, {"gb", "mib"}},
        {"data", "TiB", 1099511627776.0, 0, false, {"tib", "tebibyte"}, {"tb", "gib"}},
        // Data rate, in bits per second.
        {"data rate", "bps", 1, 0, false, {"bps", "bit/s", "bits/s"}, {}},
        {"data rate", "kbps", 1e3, 0, false, {"kbps", "kbit/s", "kbits/s"}, {}},
        {"data rate", "Mbps", 1e6, 0, false, {"mbps", "mbit/s", "mbits/s", "megabit/s", "megabits/s"}, {}},
        {"data rate", "Gbps", 1e9, 0, false, {"gbps", "gbit/s", "gbits/s", "gigabit/s"}, {}},
        {"data rate", "B/s", 8, 0, false, {"b/s", "bytes/s", "byte/s"}, {}},
        {"data rate", "KB/s", 8e3, 0, false, {"kb/s", "kbyte/s", "kbytes/s"}, {}},
        {"data rate", "MB/s", 8e6, 0, false, {"mb/s", "mbyte/s", "mbytes/s", "megabyte/s", "megabytes/s"}, {}},
        {"data rate", "GB/s", 8e9, 0, false, {"gb/s", "gbyte/s", "gbytes/s", "gigabyte/s"}, {}},
        // Energy; the calorie is the thermochemical one (4.184 J), as on food labels.
        {"energy", "J", 1, 0, false, {"j", "joule"}, {}},
        {"energy", "kJ", 1000, 0, false, {"kj", "kilojoule"}, {}},
        {"energy", "cal", 4.184, 0, false, {"cal", "calorie"}, {}},
        {"energy", "kcal", 4184, 0, false, {"kcal", "kilocalorie"}, {}},
        {"energy", "Wh", 3600, 0, false, {"wh", "watt hour"}, {}},
        {"energy", "kWh", 3.6e6, 0, false, {"kwh", "kilowatt hour"}, {}},
        // Pressure
        {"pressure", "Pa", 1, 0, false, {"pa", "pascal"}, {}},
        {"pressure", "kPa", 1000, 0, false, {"kpa", "kilopascal"}, {}},
        {"pressure", "hPa", 100, 0, false, {"hpa", "hectopascal", "mbar", "millibar"}, {}},
        {"pressure", "bar", 1e5, 0, false, {"bar"}, {}},
        {"pressure", "psi", kPound * kStandardGravity / (kInch * kInch), 0, false, {"psi"}, {}},
        {"pressure", "atm", 101325, 0, false, {"atm", "atmosphere"}, {}},
        // The conventional millimetre of mercury (13.5951 g/cm³ under standard gravity).
        {"pressure", "mmHg", 133.322387415, 0, false, {"mmhg", "torr"}, {}},
        // Power; horsepower is the mechanical one, 550 foot-pounds-force per second.
        {"power", "W", 1, 0, false, {"w", "watt"}, {}},
        {"power", "kW", 1000, 0, false, {"kw", "kilowatt"}, {}},
        {"power", "MW", 1e6, 0, false, {"mw", "megawatt"}, {}},
        {"power", "hp", 550 * kFoot * kPound * kStandardGravity, 0, false, {"hp", "horsepower"}, {}},
        // Angle, in degrees.
        {"angle", "°", 1, 0, false, {"deg", "°", "degree"}, {"rad"}},
        {"angle", "rad", 180 / 3.14159265358979323846, 0, false, {"rad", "radian"}, {"deg"}},
        // Fuel: US miles per gallon is reciprocal to litres per 100 km.
        {"fuel", "mpg", 100 * kGallon / (kMile / 1000), 0, true, {"mpg"}, {"l/100km"}},
        {"fuel", "L/100km", 1, 0, false, {"l/100km", "l/100 km"}, {"mpg"}},
    };
    return data;
}

// Default answer units per category, given as aliases that convert() resolves through lookup().
// Angle and fuel are absent because all their rows carry their own lists, so every entry ends up
// with a non-empty list.
QStringList categoryRelated(const QString& category)
{
    static const QHash<QString, QStringList> lists{
        {QStringLiteral("length"), {"km", "m", "cm", "mm", "mi", "ft", "in", "yd"}},
        {QStringLiteral("mass"), {"kg", "g", "lb", "oz", "st", "t"}},
        {QStringLiteral("temperature"), {"c", "f", "k"}},
        {QStringLiteral("volume"), {"l", "ml", "gal", "qt", "pt", "cup", "fl oz", "tbsp", "tsp"}},
        {QStringLiteral("area"), {"m2", "km2", "ft2", "acre", "ha"}},
        {QStringLiteral("speed"), {"km/h", "mph", "m/s", "kn"}},
        {QStringLiteral("duration"), {"s", "min", "h", "d", "wk"}},
        {QStringLiteral("data"), {"b", "kb", "mb", "gb", "tb"}},
        {QStringLiteral("data rate"), {"mbps", "mb/s", "gbps", "kb/s"}},
        {QStringLiteral("energy"), {"j", "kj", "cal", "kcal", "wh", "kwh"}},
        {QStringLiteral("pressure"), {"pa", "kpa", "bar", "psi", "atm", "mmhg"}},
        {QStringLiteral("power"), {"w", "kw", "hp"}},
    };
    // An unknown category gives an empty list.
    return lists.value(category);
}

} // namespace

// Converts rows() once into entries. The vector is const and never resized, so the entry addresses
// that table() keeps stay valid. Static initialisation also makes the first call safe from several
// threads.
const std::vector<Entry>& units()
{
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> out;
        for (const Row& row : rows()) {
            Entry e;
            // The symbol is decoded from UTF-8, which keeps "°C" and "m³" intact.
            e.unit = {QString::fromUtf8(row.symbol), row.factor, row.offset, row.reciprocal};
            e.category = QString::fromUtf8(row.category);
            for (const char* r : row.related)
                e.related << QString::fromUtf8(r);
            // A row's own related list replaces the category's list rather than adding to it, so
            // "1 ly" is answered in km and mi only.
            if (e.related.isEmpty())
                e.related = categoryRelated(e.category);
            for (const char* a : row.aliases)
                e.aliases << QString::fromUtf8(a);
            out.push_back(std::move(e));
        }
        return out;
    }();
    return entries;
}

// Maps each alias to its entry, compared exactly and case-sensitively, so "KM" finds nothing while
// "km" does. QHash::insert replaces, so an alias repeated in a later row would point at that row.
const QHash<QString, const Entry*>& table()
{
    static const QHash<QString, const Entry*> aliases = [] {
        QHash<QString, const Entry*> out;
        for (const Entry& e : units()) {
            for (const QString& alias : e.aliases)
                out.insert(alias, &e);
        }
        return out;
    }();
    return aliases;
}

// Tries, in order, the trimmed name, then the name with each pair of spaces made one, then that
// text without a final "es", "s" or "."; each cut is tried alone, never combined with another.
// "ounces" fails as "ounc" and succeeds as "ounce", and "lbs." finds "lbs". An empty or blank name
// gives null.
const Entry* lookup(const QString& name)
{
    const auto& keys = table();
    QString t = SpaceTrim::trimmed(name);
    if (t.isEmpty())
        return nullptr;
    if (const Entry* e = keys.value(t))
        return e;
    // This way "fl  oz" with two spaces finds "fl oz".
    t.replace(QLatin1String("  "), QLatin1String(" "));
    if (const Entry* e = keys.value(t))
        return e;
    if (t.endsWith(QLatin1String("es"))) {
        if (const Entry* e = keys.value(t.chopped(2)))
            return e;
    }
    // Because the exact name is tried first, "ms" stays the millisecond and never becomes "m";
    // "kms" and "hrs" reach "km" and "hr" here.
    if (t.endsWith(u's')) {
        if (const Entry* e = keys.value(t.chopped(1)))
            return e;
    }
    if (t.endsWith(u'.')) {
        if (const Entry* e = keys.value(t.chopped(1)))
            return e;
    }
    return nullptr;
}

} // namespace pelko::UnitConverter
