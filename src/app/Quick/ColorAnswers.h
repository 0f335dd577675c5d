#pragma once

#include "app/Model/ResultItem.h"
#include "core/calc/ColorValue.h"
#include "core/calc/PaletteGenerator.h"

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace pelko {

struct QuickEnvironment;

// "#ff8800 to rgb", "teal as swiftui": the colour text and the form asked to come first.
namespace ColorFormatRequest {
struct Split {
    QString color;
    std::optional<QString> form; // "hex", "rgb", "hsl" or "swiftui"
    bool operator==(const Split&) const = default;
};
Split split(const QString& text);
} // namespace ColorFormatRequest

// A typed colour answered with its four written forms and a row that makes palettes from it.
namespace ColorAnswers {
// The four form rows (the asked form first) and the palette row; empty when no colour parses.
std::vector<ResultItem> rows(const QString& trimmed, const QuickEnvironment& env);
// A rounded square of the colour, `points` wide, drawn at twice the resolution.
QImage swatch(const ColorValue& color, double points, double radius);
} // namespace ColorAnswers

// Generated colour harmonies as rows, each with a strip of its swatches.
namespace PaletteResults {
std::vector<ResultItem> items(const PaletteGenerator::Request& request, const QuickEnvironment& env);
// The colours as equal vertical bands in a rounded rectangle (each band overlapping the next by
// half a point), at twice the resolution; nothing filled for no colours.
QImage strip(const std::vector<ColorValue>& colors, double width, double height, double radius);
} // namespace PaletteResults

} // namespace pelko
