/*
 * Reads and writes the command directory's index JSON and builds the list the directory shows.
 * listFromJson parses the whole text with StrictJson and passes each element through
 * entryFromJson, whose field readers return false on a wrong type, so one bad element discards the
 * document. listToJson writes the same keys back through JsonWriter, leaving absent optionals out.
 * merge keeps the bundled entries as they are and appends the remote ones that pass the file-name
 * and https checks.
 */
#include "core/commands/DirectoryEntry.h"

#include "core/util/JsonWriter.h"
#include "core/util/StrictJson.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QUrl>

namespace pelko {

namespace {

// Reads an optional string key: absent and null give no value; false when the key holds anything
// else.
bool readOptionalText(const QJsonObject& object, QLatin1String key, std::optional<QString>& out)
{
    // Absent and null are treated alike, so what listToJson writes, with absent fields left out,
    // reads back to the same entry.
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

// A missing key reads as undefined, which is not a string, so an entry without a required field is
// rejected.
bool readRequiredText(const QJsonObject& object, QLatin1String key, QString& out)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

// One non-string element, as in ["git", 3], rejects the entry; [] gives an empty list rather than
// no list.
bool readRequirements(const QJsonObject& object, std::optional<QStringList>& out)
{
    const QJsonValue value = object.value(QLatin1String("requires"));
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isArray())
        return false;
    QStringList tools;
    const QJsonArray array = value.toArray();
    tools.reserve(array.size());
    for (const QJsonValue& tool : array) {
        if (!tool.isString())
            return false;
        tools << tool.toString();
    }
    out = std::move(tools);
    return true;
}

std::optional<DirectoryEntry> entryFromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    DirectoryEntry entry;
    // The chain stops at the first reader that fails; any other keys of the object are never
    // looked at.
    if (!readRequiredText(object, QLatin1String("name"), entry.name)
        || !readRequiredText(object, QLatin1String("file"), entry.file)
        || !readRequiredText(object, QLatin1String("url"), entry.url)
        || !readOptionalText(object, QLatin1String("keyword"), entry.keyword)
        || !readOptionalText(object, QLatin1String("subtitle"), entry.subtitle)
        || !readOptionalText(object, QLatin1String("icon"), entry.icon) || !readRequirements(object, entry.requirements))
        return std::nullopt;
    return entry;
}

// The scheme is compared as written: QUrl lowercases it, and "HTTPS:" does not count.
bool isHttpsUrl(const QString& text)
{
    if (!text.startsWith(QLatin1String("https:")))
        return false;
    return QUrl(text, QUrl::StrictMode).isValid();
}

} // namespace

QString DirectoryEntry::fileName() const
{
    // lastIndexOf gives -1 when there is no slash, so mid(0) keeps the whole text: "ports" stays
    // "ports", "commands/ports" gives "ports", and "dir/" gives "".
    return file.mid(file.lastIndexOf(QLatin1Char('/')) + 1);
}

bool DirectoryEntry::hasUsableFileName() const
{
    const QString name = fileName();
    // The NUL check covers the whole of `file`, not just its last component.
    return !name.isEmpty() && !name.startsWith(QLatin1Char('.')) && !file.contains(QChar(u'\0'));
}

std::optional<std::vector<DirectoryEntry>> DirectoryEntry::listFromJson(QByteArrayView bytes)
{
    const std::optional<QJsonDocument> document = StrictJson::parse(bytes);
    if (!document || !document->isArray())
        return std::nullopt;
    const QJsonArray array = document->array();
    std::vector<DirectoryEntry> entries;
    entries.reserve(size_t(array.size()));
    for (const QJsonValue& element : array) {
        std::optional<DirectoryEntry> entry = entryFromJson(element);
        // A single element that fails entryFromJson discards the whole list.
        if (!entry)
            return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

QByteArray DirectoryEntry::listToJson(const std::vector<DirectoryEntry>& entries)
{
    QJsonArray array;
    for (const DirectoryEntry& entry : entries) {
        QJsonObject object{{QLatin1String("name"), entry.name},
                           {QLatin1String("file"), entry.file},
                           {QLatin1String("url"), entry.url}};
        if (entry.keyword)
            object.insert(QLatin1String("keyword"), *entry.keyword);
        if (entry.subtitle)
            object.insert(QLatin1String("subtitle"), *entry.subtitle);
        if (entry.icon)
            object.insert(QLatin1String("icon"), *entry.icon);
        if (entry.requirements)
            object.insert(QLatin1String("requires"), QJsonArray::fromStringList(*entry.requirements));
        array.append(object);
    }
    return JsonWriter::write(array);
}

std::vector<DirectoryEntry> DirectoryEntry::merge(const std::vector<DirectoryEntry>& bundled,
                                                  const std::vector<DirectoryEntry>& remote)
{
    // Only bundled names are collected, so remote entries are compared with the examples but never
    // with each other.
    QSet<QString> bundledNames;
    bundledNames.reserve(qsizetype(bundled.size()));
    for (const DirectoryEntry& entry : bundled)
        bundledNames.insert(entry.fileName());

    // Bundled entries are copied without checks; the file-name and URL tests below apply to remote
    // entries only.
    std::vector<DirectoryEntry> merged = bundled;
    merged.reserve(bundled.size() + remote.size());
    for (const DirectoryEntry& entry : remote) {
        // A file name that is empty, hidden, "." or ".." (or holds a NUL) would install outside
        // the visible commands, or nowhere: such entries are never offered.
        if (entry.hasUsableFileName() && !bundledNames.contains(entry.fileName()) && isHttpsUrl(entry.url))
            merged.push_back(entry);
    }
    return merged;
}

} // namespace pelko
