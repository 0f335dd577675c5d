/*
 * Reads a script command's manifest from the head of its file, and converts the record to and from
 * a JSON object. parse finds the first line carrying the marker and an opening brace, strips a
 * trailing comment closer and parses the rest as JSON. It then fills each field leniently, so a
 * missing or mistyped value stays at its default. fromJson is strict instead: it decodes every
 * field, but any present value of the wrong type fails the whole record. toJson writes only the
 * fields that are set, plus name and mode, which fromJson requires.
 */
#include "core/commands/CommandManifest.h"

#include "core/text/NewlineTrim.h"
#include "core/text/SpaceTrim.h"
#include "core/util/StrictJson.h"

#include <QJsonArray>
#include <QJsonValue>

namespace pelko {

namespace {

// How many lines of the head the marker search covers.
constexpr qsizetype kManifestLines = 40;

std::optional<QString> manifestString(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// All or nothing: one non-string element makes the whole list absent rather than a shorter list.
std::optional<QStringList> manifestStrings(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    QStringList out;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isString())
            return std::nullopt;
        out << element.toString();
    }
    return out;
}

// One non-string value makes the whole map absent rather than dropping only that entry.
std::optional<std::map<QString, QString>> manifestStringMap(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    std::map<QString, QString> out;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString())
            return std::nullopt;
        out[it.key()] = it.value().toString();
    }
    return out;
}

// A member that may be missing or null; otherwise it must have the wanted type.
bool optionalOfType(const QJsonObject& object, const char* key, QJsonValue::Type type)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isUndefined() || value.isNull() || value.type() == type;
}

std::optional<CommandManifest::ConfigurationOption> decodeOption(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    // Type checks come first, so a present value of the wrong type rejects the whole option
    // instead of leaving that field empty; for example {"required": "yes"} fails.
    if (!optionalOfType(object, "required", QJsonValue::Bool) || !optionalOfType(object, "defaultValue", QJsonValue::String)
        || !optionalOfType(object, "type", QJsonValue::String))
        return std::nullopt;
    CommandManifest::ConfigurationOption option;
    // Only a real JSON boolean sets required; a missing or null member leaves it absent rather
    // than false.
    if (object.value(QLatin1String("required")).isBool())
        option.required = object.value(QLatin1String("required")).toBool();
    option.defaultValue = manifestString(object.value(QLatin1String("defaultValue")));
    option.type = manifestString(object.value(QLatin1String("type")));
    return option;
}

// Strict as a whole: one member that does not decode leaves the whole map out.
std::optional<std::map<QString, CommandManifest::ConfigurationOption>> decodeOptions(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    std::map<QString, CommandManifest::ConfigurationOption> out;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        std::optional<CommandManifest::ConfigurationOption> option = decodeOption(it.value());
        if (!option)
            return std::nullopt;
        out[it.key()] = *option;
    }
    return out;
}

QString dropCommentCloser(QString text)
{
    // Each closer at most once, in this order, with no trimming in between.
    if (text.endsWith(QLatin1String("*/")))
        text.chop(2);
    if (text.endsWith(QLatin1String("-->")))
        text.chop(3);
    if (text.endsWith(QLatin1String("#>")))
        text.chop(2);
    return text;
}

// The manifest text of the first qualifying marker line: from the first "{" after the marker.
std::optional<QString> manifestText(const QString& fileContents)
{
    const QLatin1String marker("pelko:");
    for (const QString& line : NewlineTrim::lines(fileContents, kManifestLines)) {
        // The marker matches in any case, so "PELKO:" counts too, and it may sit anywhere in the
        // line, for example after a script's comment leader.
        const qsizetype at = line.indexOf(marker, 0, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        const QString rest = NewlineTrim::trimmed(line.mid(at + marker.size()));
        const qsizetype brace = rest.indexOf(QLatin1Char('{'));
        // A marker line with no brace is passed over, and the search goes on to later lines.
        if (brace < 0)
            continue;
        // Everything from the brace to the end of the line is kept, including any trailing comment
        // closer, which parse removes.
        return rest.mid(brace);
    }
    return std::nullopt;
}

} // namespace

std::optional<CommandManifest::Mode> CommandManifest::modeFromRawValue(const QString& text)
{
    if (text == QLatin1String("list"))
        return Mode::list;
    if (text == QLatin1String("action"))
        return Mode::action;
    return std::nullopt;
}

QString CommandManifest::rawValue(Mode mode)
{
    return mode == Mode::action ? QStringLiteral("action") : QStringLiteral("list");
}

std::optional<CommandManifest> CommandManifest::parse(const QString& fileContents, const QString& fallbackName)
{
    // Only the first qualifying line is tried: if its JSON cannot be read, the result is absent
    // even when a later line would parse.
    const std::optional<QString> text = manifestText(fileContents);
    if (!text)
        return std::nullopt;
    const std::optional<QJsonDocument> document = StrictJson::parse(SpaceTrim::trimmed(dropCommentCloser(*text)).toUtf8());
    // A JSON array or scalar is rejected too; every other problem below only falls back to a
    // default.
    if (!document || !document->isObject())
        return std::nullopt;
    const QJsonObject object = document->object();
    const auto field = [&object](const char* key) { return object.value(QLatin1String(key)); };

    CommandManifest manifest;
    const std::optional<QString> name = manifestString(field("name"));
    // A name that is missing, not a string or only spaces takes fallbackName, so the name is empty
    // only when fallbackName is.
    manifest.name = name ? SpaceTrim::trimmed(*name) : QString();
    if (manifest.name.isEmpty())
        manifest.name = fallbackName;
    if (const std::optional<QString> keyword = manifestString(field("keyword"))) {
        const QString lowered = SpaceTrim::trimmed(*keyword).toLower();
        // Dropping an empty keyword keeps the rule that a keyword, when present, is never empty.
        if (!lowered.isEmpty())
            manifest.keyword = lowered;
    }
    manifest.icon = manifestString(field("icon"));
    // Unlike modeFromRawValue this accepts any case, so "Action" counts; any other value leaves
    // the list default.
    if (const std::optional<QString> mode = manifestString(field("mode")); mode && mode->toLower() == QLatin1String("action"))
        manifest.mode = Mode::action;
    manifest.subtitle = manifestString(field("subtitle"));
    manifest.version = manifestString(field("version"));
    manifest.examples = manifestStrings(field("examples"));
    manifest.requirements = manifestStrings(field("requires"));
    manifest.configuration = manifestStringMap(field("configuration"));
    manifest.configurationOptions = decodeOptions(field("configurationOptions"));
    manifest.emptyMessage = manifestString(field("emptyMessage"));
    // Only a JSON number is taken; "5" written as a string leaves listTimeout absent. No range is
    // checked here.
    if (field("listTimeout").isDouble())
        manifest.listTimeout = field("listTimeout").toDouble();
    return manifest;
}

QJsonObject CommandManifest::toJson() const
{
    QJsonObject object;
    const auto put = [&object](const char* key, const std::optional<QString>& value) {
        if (value)
            object.insert(QLatin1String(key), *value);
    };
    const auto putList = [&object](const char* key, const std::optional<QStringList>& value) {
        if (value)
            object.insert(QLatin1String(key), QJsonArray::fromStringList(*value));
    };
    // name and mode are written even at their defaults, because fromJson rejects an object without
    // them.
    object.insert(QLatin1String("name"), name);
    put("keyword", keyword);
    put("icon", icon);
    object.insert(QLatin1String("mode"), rawValue(mode));
    put("subtitle", subtitle);
    put("version", version);
    putList("examples", examples);
    putList("requires", requirements);
    if (configuration) {
        QJsonObject map;
        for (const auto& [key, label] : *configuration)
            map.insert(key, label);
        object.insert(QLatin1String("configuration"), map);
    }
    if (configurationOptions) {
        QJsonObject map;
        for (const auto& [key, option] : *configurationOptions) {
            QJsonObject member;
            // Absent option fields are left out, so an option with none set is written as an empty
            // object.
            if (option.required)
                member.insert(QLatin1String("required"), *option.required);
            if (option.defaultValue)
                member.insert(QLatin1String("defaultValue"), *option.defaultValue);
            if (option.type)
                member.insert(QLatin1String("type"), *option.type);
            map.insert(key, member);
        }
        object.insert(QLatin1String("configurationOptions"), map);
    }
    put("emptyMessage", emptyMessage);
    if (listTimeout)
        object.insert(QLatin1String("listTimeout"), *listTimeout);
    return object;
}

std::optional<CommandManifest> CommandManifest::fromJson(const QJsonObject& object)
{
    const auto field = [&object](const char* key) { return object.value(QLatin1String(key)); };
    // Missing and null count alike, so a null field decodes as absent instead of failing.
    const auto absent = [&field](const char* key) { return field(key).isUndefined() || field(key).isNull(); };
    if (!field("name").isString() || !field("mode").isString())
        return std::nullopt;
    // Here the mode must be exactly "list" or "action", stricter than parse.
    const std::optional<Mode> mode = modeFromRawValue(field("mode").toString());
    if (!mode)
        return std::nullopt;
    CommandManifest manifest{.name = field("name").toString(), .mode = *mode};

    // ok gathers every type failure. Decoding runs to the end, and the record is dropped once at
    // the bottom if any present field had the wrong type.
    bool ok = true;
    const auto text = [&](const char* key) -> std::optional<QString> {
        if (absent(key))
            return std::nullopt;
        ok = ok && field(key).isString();
        return manifestString(field(key));
    };
    const auto texts = [&](const char* key) -> std::optional<QStringList> {
        if (absent(key))
            return std::nullopt;
        std::optional<QStringList> list = manifestStrings(field(key));
        ok = ok && list.has_value();
        return list;
    };
    manifest.keyword = text("keyword");
    manifest.icon = text("icon");
    manifest.subtitle = text("subtitle");
    manifest.version = text("version");
    manifest.examples = texts("examples");
    manifest.requirements = texts("requires");
    if (!absent("configuration")) {
        manifest.configuration = manifestStringMap(field("configuration"));
        ok = ok && manifest.configuration.has_value();
    }
    if (!absent("configurationOptions")) {
        manifest.configurationOptions = decodeOptions(field("configurationOptions"));
        ok = ok && manifest.configurationOptions.has_value();
    }
    manifest.emptyMessage = text("emptyMessage");
    if (!absent("listTimeout")) {
        ok = ok && field("listTimeout").isDouble();
        manifest.listTimeout = field("listTimeout").toDouble();
    }
    if (!ok)
        return std::nullopt;
    return manifest;
}

} // namespace pelko
