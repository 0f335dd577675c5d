#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace pelko::UnitConverter {

// A unit of measure: its display symbol and how it converts to its category's base unit.
// Linear and affine units: base = (value + offset) × factor (temperatures carry an offset).
// Reciprocal units (miles per gallon against litres per 100 km): base = factor / value.
struct Unit {
    QString symbol;
    double factor = 1;
    double offset = 0;
    bool reciprocal = false;

    double toBase(double value) const { return reciprocal ? factor / value : (value + offset) * factor; }
    double fromBase(double base) const { return reciprocal ? factor / base : base / factor - offset; }
    // `value` in this unit expressed in `to` (same category).
    double convert(double value, const Unit& to) const { return to.fromBase(toBase(value)); }

    bool operator==(const Unit&) const = default;
};

// One unit of the table: the unit, its category ("length", "data rate", ...) and the aliases of
// the units shown when a query names no target, in display order.
struct Entry {
    Unit unit;
    QString category;
    QStringList related;
    QStringList aliases; // every lower-case name the unit answers to

    bool operator==(const Entry&) const = default;
};

// Every unit, in table order. Built once; the definitions are exact (SI, the international yard
// and pound of 1959, US customary volumes, decimal and binary data sizes).
const std::vector<Entry>& units();

// Alias to entry.
const QHash<QString, const Entry*>& table();

// Finds a unit by a typed name, forgiving plurals ("meters", "inches" via "es"/"s") and a
// trailing abbreviation point ("kg."); adjacent double spaces are read as one. Case matters:
// the converter lower-cases the query first. None for an unknown name.
const Entry* lookup(const QString& name);

} // namespace pelko::UnitConverter
