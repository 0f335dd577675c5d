#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

class Clipboard;

// Eight ways to paste the clipboard's text transformed: plain, upper, lower and title case,
// trimmed lines, pretty or minified JSON, and a URL slug.
namespace ClipboardTransforms {

struct Transform {
    QString id;
    QString title;    // translated when the table is built
    QString subtitle; // translated, except the slug's example
    QString symbol;
    std::function<std::optional<QString>(const QString&)> apply; // none: not valid input
};

// The table, built once on first use.
const std::vector<Transform>& all();
const Transform* find(const QString& id);
// The clipboard's text unchanged; none when it holds no text or only white space.
std::optional<QString> clipboardText(const Clipboard& clipboard);

QString titleCase(const QString& text);
QString trimLines(const QString& text);
std::optional<QString> prettyJson(const QString& text);
std::optional<QString> minifiedJson(const QString& text);
QString slug(const QString& text);

} // namespace ClipboardTransforms

} // namespace pelko
