/*
 * Parses an intents metadata JSON document into App Shortcut records. parse walks the
 * "autoShortcuts" array and looks up each element's action identifier in the "actions" object. It
 * fills title, description, parameter names and symbol from whichever of the two records holds
 * them. stringAt and objectArray do the type checks, so a malformed part yields nothing rather
 * than an error.
 */
#include "core/shortcuts/AppIntentsMetadata.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace pelko {

namespace {

// object[first][second]... as a string; none when a step is missing or of another type.
std::optional<QString> stringAt(const QJsonObject& object, std::initializer_list<const char*> path)
{
    // Starts from the object itself and steps one key at a time. For example, {"shortTitle":
    // {"key": "Open"}} with the path shortTitle, key gives "Open", while a shortTitle that is a
    // plain string gives none because the second step needs an object.
    QJsonValue value = object;
    for (const char* key : path) {
        if (!value.isObject())
            return std::nullopt;
        value = value.toObject().value(QLatin1String(key));
    }
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// A JSON array every element of which is an object; none otherwise.
std::optional<QJsonArray> objectArray(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray array = value.toArray();
    // One non-object element rejects the whole array, so a single bad entry in "autoShortcuts"
    // empties the result and one in "parameters" drops every name.
    for (const QJsonValue& element : array) {
        if (!element.isObject())
            return std::nullopt;
    }
    return array;
}

QStringList parameterNamesOf(const std::optional<QJsonObject>& action)
{
    QStringList names;
    if (!action)
        return names;
    const std::optional<QJsonArray> parameters = objectArray(action->value(QLatin1String("parameters")));
    if (!parameters)
        return names;
    for (const QJsonValue& parameter : *parameters) {
        // Parameters without a text "name" are skipped rather than failing the list.
        const QJsonValue name = parameter.toObject().value(QLatin1String("name"));
        if (name.isString())
            names << name.toString();
    }
    return names;
}

} // namespace

std::vector<AppShortcutInfo> AppIntentsMetadata::parse(const QByteArray& bytes, const QString& appName)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonObject top = document.object();
    const QJsonValue actionsValue = top.value(QLatin1String("actions"));
    // A missing or non-object "actions" becomes an empty object, so every lookup below misses and
    // each shortcut still appears with its fallbacks.
    const QJsonObject actions = actionsValue.isObject() ? actionsValue.toObject() : QJsonObject();
    const std::optional<QJsonArray> shortcuts = objectArray(top.value(QLatin1String("autoShortcuts")));
    if (!shortcuts)
        return {};

    std::vector<AppShortcutInfo> infos;
    for (const QJsonValue& value : *shortcuts) {
        const QJsonObject element = value.toObject();
        const QJsonValue identifier = element.value(QLatin1String("actionIdentifier"));
        if (!identifier.isString())
            continue;
        AppShortcutInfo info{.actionIdentifier = identifier.toString(), .title = {}};
        const QJsonValue actionValue = actions.value(info.actionIdentifier);
        const std::optional<QJsonObject> action =
            actionValue.isObject() ? std::optional<QJsonObject>(actionValue.toObject()) : std::nullopt;

        // Title precedence: the shortcut's own shortTitle.key, then the action's title.key, then
        // the bare action identifier.
        std::optional<QString> title = stringAt(element, {"shortTitle", "key"});
        if (!title && action)
            title = stringAt(*action, {"title", "key"});
        info.title = title.value_or(info.actionIdentifier);
        // Every occurrence is replaced, matching case exactly; for example, "Open
        // ${applicationName}" with appName "Editor" becomes "Open Editor".
        info.title.replace(QStringLiteral("${applicationName}"), appName, Qt::CaseSensitive);
        if (action)
            info.description = stringAt(*action, {"descriptionMetadata", "descriptionText", "key"});
        info.parameterNames = parameterNamesOf(action);
        if (const QJsonValue image = element.value(QLatin1String("systemImageName")); image.isString())
            info.systemImage = image.toString();
        infos.push_back(std::move(info));
    }
    return infos;
}

} // namespace pelko
