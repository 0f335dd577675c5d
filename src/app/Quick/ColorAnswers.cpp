/*
 * Turns typed colour text into result rows and draws the images those rows show.
 * ColorFormatRequest::split separates an optional "to/as/in" suffix that names a form, and rows
 * parses what remains with ColorParser, then builds four copy rows and a row that enters palette
 * mode with "palette <hex>". PaletteResults::items builds one row per generated palette, from the
 * request's seed or a random base taken from the environment's clock. Its per-colour actions also
 * enter palette mode through enterPalette, so one palette can seed the next. Every image is drawn
 * on a canvas of kScale pixels per point.
 */
#include "app/Quick/ColorAnswers.h"

#include "app/Model/PaletteMode.h"
#include "app/Quick/QuickAnswers.h"
#include "app/Quick/QuickServices.h"
#include "app/Quick/QuickText.h"
#include "app/Search/SearchSources.h"
#include "core/calc/ColorParser.h"
#include "core/i18n/Localization.h"

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRegularExpression>

#include <algorithm>

namespace pelko {

namespace {

// canvas multiplies sizes by this factor and sets it as the device pixel ratio, so a 28-point icon
// is a 56-pixel image shown at 28 points.
constexpr double kScale = 2; // pixels per point of the drawn images
// The side in points of every row icon built here, both swatches and strips.
constexpr double kRowIcon = 28;

QColor qColor(const ColorValue& color)
{
    // Channels are narrowed to float for QColor::fromRgbF, which reads them on a 0 to 1 scale.
    return QColor::fromRgbF(float(color.red), float(color.green), float(color.blue), float(color.alpha));
}

QImage canvas(double width, double height)
{
    // Pixel sizes are rounded to the nearest whole number by adding 0.5 before truncating: 28
    // points gives int(56.5) = 56 pixels, and 28.3 points gives int(57.1) = 57. The transparent
    // fill keeps everything outside the drawn shape clear, including rounded corners.
    QImage image(int(width * kScale + 0.5), int(height * kScale + 0.5), QImage::Format_ARGB32_Premultiplied);
    // With this ratio set, painters on the image work in points, so callers pass the same sizes
    // they gave canvas.
    image.setDevicePixelRatio(kScale);
    image.fill(Qt::transparent);
    return image;
}

ItemIcon icon(const QImage& image)
{
    return ItemIcon::image(QIcon(QPixmap::fromImage(image)));
}

void enterPalette(const SearchEnvironment* search, const QString& hex)
{
    // Re-enters the palette at its root mode with the query "palette " followed by the hex, the
    // same form the random-base subtitle tells the user to type.
    search->ui().enter(PaletteMode::root, QStringLiteral("palette ") + hex);
}

} // namespace

ColorFormatRequest::Split ColorFormatRequest::split(const QString& text)
{
    // Built once because it is static. The lazy first group lets the colour take everything before
    // the last separator, and the form must end the text: "#ff8800 to rgb" captures "#ff8800" and
    // "rgb".
    static const QRegularExpression pattern(
        QStringLiteral("^(.+?)\\s+(?:to|as|in|→|->)\\s+(hex|rgb|hsl|swiftui)$"));
    // Matching runs on lowercased, trimmed text, so "Teal AS SwiftUI" matches, and the captured
    // colour is lowercased too.
    const QRegularExpressionMatch match = pattern.match(text.toLower().trimmed());
    if (!match.hasMatch())
        return Split{text, std::nullopt};
    return Split{match.captured(1), match.captured(2)};
}

QImage ColorAnswers::swatch(const ColorValue& color, double points, double radius)
{
    QImage image = canvas(points, points);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(qColor(color));
    // The pen is off, so the rounded square has no outline and fills the whole canvas.
    painter.drawRoundedRect(QRectF(0, 0, points, points), radius, radius);
    return image;
}

std::vector<ResultItem> ColorAnswers::rows(const QString& trimmed, const QuickEnvironment& env)
{
    const ColorFormatRequest::Split request = ColorFormatRequest::split(trimmed);
    // Only the colour part is parsed, so "teal to hex" parses "teal".
    const std::optional<ColorValue> color = ColorParser::parse(request.color);
    // Text that is not a colour gives no rows at all.
    if (!color)
        return {};
    // One swatch is drawn once and shared by all four form rows.
    const ItemIcon shared = icon(swatch(*color, kRowIcon, 7));
    std::vector<std::pair<QString, QString>> forms{{QStringLiteral("Hex"), color->hex()},
                                                   {QStringLiteral("RGB"), color->rgb()},
                                                   {QStringLiteral("HSL"), color->hsl()},
                                                   {QStringLiteral("SwiftUI"), color->swiftUI()}};
    if (request.form)
        std::stable_sort(forms.begin(), forms.end(), [&](const auto& a, const auto& b) {
            // The comparator puts a before b only when a is the asked form and b is not, and
            // stable_sort keeps the rest in written order. Labels are lowercased to match the
            // regex's lowercase forms. With form "hsl" the order becomes HSL, Hex, RGB, SwiftUI.
            return a.first.toLower() == *request.form && b.first.toLower() != *request.form;
        });
    std::vector<ResultItem> rows;
    for (const auto& [label, value] : forms) {
        // The written value is passed both as the title and as the copied text. copyItem's own
        // icon is replaced by the shared swatch on the next line.
        ResultItem row = QuickAnswers::copyItem(QStringLiteral("color:") + label, value, label, QString(), value, env);
        row.icon = shared;
        rows.push_back(std::move(row));
    }
    // The actions capture a pointer, so env.search must outlive these rows.
    const SearchEnvironment* search = &env.search;
    ResultItem palette{
        .id = QStringLiteral("color:palette"),
        .title = QuickText::fill(Localization::string(QStringLiteral("Generate a palette from %@")), {color->hex()}),
        .subtitle = Localization::string(QStringLiteral("Analogous, complementary, triadic, tints and shades, pastel")),
        .icon = ItemIcon::symbol(QStringLiteral("paintpalette")),
        .accessory = QStringLiteral("⏎"),
        .action = ResultItem::Action::run([search, hex = color->hex()] { enterPalette(search, hex); }),
    };
    palette.primaryLabel = Localization::string(QStringLiteral("Generate"));
    rows.push_back(std::move(palette));
    return rows;
}

QImage PaletteResults::strip(const std::vector<ColorValue>& colors, double width, double height, double radius)
{
    QImage image = canvas(width, height);
    // With no colours the canvas is returned untouched, fully transparent.
    if (colors.empty())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, width, height), radius, radius);
    // Clipping to the rounded rectangle gives the first and last bands their corners.
    painter.setClipPath(clip);
    // Five colours across 28 points give bands 5.6 points wide.
    const double band = width / double(colors.size());
    for (size_t i = 0; i < colors.size(); ++i)
        painter.fillRect(QRectF(double(i) * band, 0, band + 0.5, height), qColor(colors[i]));
    return image;
}

std::vector<ResultItem> PaletteResults::items(const PaletteGenerator::Request& request, const QuickEnvironment& env)
{
    const SearchEnvironment* search = &env.search;
    QuickServices* services = &env.services;
    std::vector<ResultItem> rows;
    ColorValue base;
    // A seeded request uses its own base. Otherwise a random base is drawn from the clock, and a
    // leading row shows it.
    if (const auto* seeded = std::get_if<PaletteGenerator::Seeded>(&request)) {
        base = seeded->base;
    } else {
        base = PaletteGenerator::randomBase(env.clock);
        ResultItem row{
            .id = QStringLiteral("palette:base"),
            .title = QuickText::fill(Localization::string(QStringLiteral("Random base %@")), {base.hex()}),
            .subtitle = Localization::string(
                QStringLiteral("Type palette again for another, or palette #hex to choose the base")),
            .icon = icon(strip({base}, kRowIcon, kRowIcon, 6)),
            .accessory = QStringLiteral("Copy"),
            .action = ResultItem::Action::run([search, hex = base.hex()] {
                search->ui().copyAndHide(hex);
            }),
        };
        // Entering palette mode with this hex makes the random base the seed, so it stays instead
        // of being redrawn.
        row.alternateAction = [search, hex = base.hex()] { enterPalette(search, hex); };
        row.primaryLabel = Localization::string(QStringLiteral("Copy Base"));
        row.alternateLabel = Localization::string(QStringLiteral("Keep This Base"));
        rows.push_back(std::move(row));
    }

    // One row per palette, in the order the generator returns them.
    for (const ColorPalette& palette : PaletteGenerator::palettes(base)) {
        const QStringList hexes = palette.hexes();
        // Builds an action that copies the given text and hides the palette. The text is captured
        // by value, so each action owns its string.
        auto copy = [search](const QString& text) {
            return [search, text] {
                search->ui().copyAndHide(text);
            };
        };
        // The title joins the hexes with two spaces, the primary action copies them one per line,
        // and the alternate action pastes them comma-separated.
        ResultItem row{
            .id = QStringLiteral("palette:") + palette.name,
            .title = hexes.join(QStringLiteral("  ")),
            .subtitle = palette.name + QStringLiteral(" · ") + palette.detail,
            .icon = icon(strip(palette.colors, kRowIcon, kRowIcon, 6)),
            .accessory = QStringLiteral("Copy"),
            .action = ResultItem::Action::run(copy(hexes.join(u'\n'))),
        };
        row.alternateAction = [search, line = hexes.join(QStringLiteral(", "))] {
            search->ui().pasteText(line);
        };
        row.primaryLabel = Localization::string(QStringLiteral("Copy Hex List"));
        row.alternateLabel = Localization::string(QStringLiteral("Paste as Line"));
        row.extraActions = {
            ExtraAction{.id = QStringLiteral("css"), .title = Localization::string(QStringLiteral("Copy as CSS Variables")),
                        .subtitle = QStringLiteral("--color-1 … --color-5"),
                        .symbol = QStringLiteral("chevron.left.forwardslash.chevron.right"), .action = copy(palette.css())},
            ExtraAction{.id = QStringLiteral("swift"), .title = Localization::string(QStringLiteral("Copy as SwiftUI")),
                        .subtitle = QStringLiteral("static let color1 = Color(red:…)"),
                        .symbol = QStringLiteral("swift"), .action = copy(palette.swiftUI())},
            ExtraAction{.id = QStringLiteral("json"), .title = Localization::string(QStringLiteral("Copy as JSON")),
                        .subtitle = palette.json(), .symbol = QStringLiteral("curlybraces"), .action = copy(palette.json())},
            ExtraAction{.id = QStringLiteral("image"), .title = Localization::string(QStringLiteral("Copy as Image")),
                        .subtitle = Localization::string(QStringLiteral("A strip of the five swatches, for a mood board")),
                        .symbol = QStringLiteral("photo"),
                        .action = [search, services, colors = palette.colors] {
                            // The copied image is a larger strip, 1000 by 200 points, with square
                            // corners; at kScale that is 2000 by 400 pixels.
                            services->copyImage(strip(colors, 1000, 200, 0));
                            search->ui().hidePalette();
                        }},
        };
        // Adds one branch action per colour, with ids base0, base1 and so on, each seeding a new
        // palette with that colour.
        for (size_t i = 0; i < palette.colors.size(); ++i) {
            const QString hex = palette.colors[i].hex();
            row.extraActions.push_back(ExtraAction{
                .id = QStringLiteral("base%1").arg(i),
                .title = QuickText::fill(Localization::string(QStringLiteral("Palette from %@")), {hex}),
                .subtitle = Localization::string(QStringLiteral("Use this colour as the new base")),
                .symbol = QStringLiteral("arrow.triangle.branch"),
                .action = [search, hex] { enterPalette(search, hex); },
            });
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace pelko
