/*
 * Serialises a QJsonValue into one shared byte buffer: write starts writeValue at depth 0, which
 * recurses through arrays and objects, sends strings and keys through writeText and numbers
 * through writeNumber. Keys are sorted first, so equal objects give equal bytes. The options reach
 * every level: compact removes line breaks, indent and the spaces around colons.
 */
#include "core/util/JsonWriter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace pelko::JsonWriter {

namespace {

// The escape of a character JSON cannot hold as it stands; empty for every other character.
QByteArray escape(char16_t u, const Options& options)
{
    switch (u) {
    case u'"':
        return "\\\"";
    case u'\\':
        return "\\\\";
    case u'/':
        return options.escapeSlashes ? "\\/" : QByteArray();
    case u'\n':
        return "\\n";
    case u'\r':
        return "\\r";
    case u'\t':
        return "\\t";
    case u'\b':
        return "\\b";
    case u'\f':
        return "\\f";
    default:
        if (u < 0x20)
            return "\\u00" + QByteArray::number(u, 16).rightJustified(2, '0');
        return {};
    }
}

// Runs of ordinary characters go to UTF-8 whole, so that surrogate pairs stay together.
void writeText(QByteArray& out, const QString& text, const Options& options)
{
    out += '"';
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QByteArray escaped = escape(text.at(i).unicode(), options);
        if (escaped.isEmpty())
            continue;
        // Each escape first flushes the run since the last escape: for a"b the run a goes out,
        // then \", and b is written after the loop.
        out += QStringView(text).mid(runStart, i - runStart).toUtf8();
        out += escaped;
        runStart = i + 1;
    }
    out += QStringView(text).mid(runStart).toUtf8();
    out += '"';
}

void writeNumber(QByteArray& out, const QJsonValue& value)
{
    const QVariant variant = value.toVariant();
    // A 64-bit integer is written from the integer itself, not through a double that could round
    // it.
    if (variant.typeId() == QMetaType::LongLong) {
        out += QByteArray::number(variant.toLongLong());
        return;
    }
    const double d = value.toDouble();
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    // Whole doubles under the bound print without a fraction (100.0 as 100); others take the
    // shortest form that reads back to the same double.
    if (d == std::floor(d) && std::fabs(d) < 9007199254740992.0) {
        out += QByteArray::number(qint64(d));
        return;
    }
    out += QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
}

void writeValue(QByteArray& out, const QJsonValue& value, int depth, const Options& options)
{
    // Items sit two spaces deeper than their container, and the closing bracket sits at the
    // container's depth: at depth 1, items get four spaces and the bracket two.
    const QByteArray indent(options.compact ? 0 : 2 * (depth + 1), ' ');
    const QByteArray closing(options.compact ? 0 : 2 * depth, ' ');
    const QByteArray open = options.compact ? "" : "\n";
    const QByteArray separator = options.compact ? "," : ",\n";
    const QByteArray last = options.compact ? "" : "\n";
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out += "null";
        break;
    case QJsonValue::Bool:
        out += value.toBool() ? "true" : "false";
        break;
    case QJsonValue::Double:
        writeNumber(out, value);
        break;
    case QJsonValue::String:
        writeText(out, value.toString(), options);
        break;
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        // Empty containers stay on one line in either mode.
        if (array.isEmpty()) {
            out += "[]";
            break;
        }
        out += '[';
        out += open;
        for (qsizetype i = 0; i < array.size(); ++i) {
            out += indent;
            writeValue(out, array.at(i), depth + 1, options);
            out += i + 1 < array.size() ? separator : last;
        }
        out += closing;
        out += ']';
        break;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        if (object.isEmpty()) {
            out += "{}";
            break;
        }
        QStringList keys = object.keys();
        std::sort(keys.begin(), keys.end());
        out += '{';
        out += open;
        for (qsizetype i = 0; i < keys.size(); ++i) {
            out += indent;
            writeText(out, keys.at(i), options);
            out += options.compact ? ":" : " : ";
            writeValue(out, object.value(keys.at(i)), depth + 1, options);
            out += i + 1 < keys.size() ? separator : last;
        }
        out += closing;
        out += '}';
        break;
    }
    }
}

} // namespace

QByteArray write(const QJsonValue& value, Options options)
{
    QByteArray out;
    writeValue(out, value, 0, options);
    return out;
}

} // namespace pelko::JsonWriter
