#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace pelko {

// What a script command declares about itself on its one manifest line ("pelko:" followed by a
// JSON object, within the script's first 40 lines): its name, keyword, icon and mode, the texts
// shown for it, the settings it reads and how long a list may take. Reading is lenient per key:
// a missing key, a null or a value of the wrong type takes the field's default.
struct CommandManifest {
    enum class Mode { list, action };

    // How one declared setting behaves; applied by the setup values and their form.
    struct ConfigurationOption {
        std::optional<bool> required{};
        std::optional<QString> defaultValue{};
        std::optional<QString> type{};

        bool operator==(const ConfigurationOption&) const = default;
    };

    QString name{};
    std::optional<QString> keyword{}; // trimmed and lowercased; never empty
    std::optional<QString> icon{};    // a symbol name, or an absolute file path
    Mode mode = Mode::list;
    std::optional<QString> subtitle{};
    std::optional<QString> version{};
    std::optional<QStringList> examples{};
    // "requires" (a reserved word in C++): the outside tools, names on the search path or
    // absolute paths.
    std::optional<QStringList> requirements{};
    // Setting key (the script's environment variable) to the label the user sees.
    std::optional<std::map<QString, QString>> configuration{};
    std::optional<std::map<QString, ConfigurationOption>> configurationOptions{};
    std::optional<QString> emptyMessage{};
    std::optional<double> listTimeout{}; // seconds, as written; the runner clamps it

    bool operator==(const CommandManifest&) const = default;

    // "list" or "action", exactly; anything else is absent.
    static std::optional<Mode> modeFromRawValue(const QString& text);
    static QString rawValue(Mode mode);

    // The manifest the text declares, or absent when none of its first 40 lines is a usable
    // marker line or the first such line's JSON cannot be read. `fallbackName` names a command
    // whose manifest gives no name. Callers pass the head of a file, never a whole large file.
    static std::optional<CommandManifest> parse(const QString& fileContents, const QString& fallbackName);

    // The record as a JSON object keyed by the field names (absent fields left out), and back.
    // Decoding is strict: "name" and "mode" are required, and any field of the wrong type fails.
    // Scripts never use this form.
    QJsonObject toJson() const;
    static std::optional<CommandManifest> fromJson(const QJsonObject& object);
};

} // namespace pelko
