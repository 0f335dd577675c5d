#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pelko {

// The outcome of reading something from a desktop file: the value, or why it was refused.
template <typename T>
struct DesktopParse {
    std::optional<T> value;
    QString error; // empty when value is set

    explicit operator bool() const { return value.has_value(); }
    static DesktopParse failed(QString why) { return {std::nullopt, std::move(why)}; }
};

// The locale suffixes a localized key is looked up with, best first. From a POSIX locale name
// lang_COUNTRY.ENCODING@MODIFIER (the encoding plays no part): lang_COUNTRY@MODIFIER,
// lang_COUNTRY, lang@MODIFIER, lang. "C" and "POSIX" have none (only the plain key is read).
class DesktopLocale {
public:
    DesktopLocale() = default;
    explicit DesktopLocale(const QString& posixName);
    // LC_ALL, else LC_MESSAGES, else LANG.
    static DesktopLocale fromEnvironment();

    const QStringList& suffixes() const { return m_suffixes; }

private:
    QStringList m_suffixes;
};

// A desktop file (freedesktop Desktop Entry format, version 1.5) as groups of keys, with the
// value decoding of that format. Parsing is strict about structure: invalid UTF-8, an entry
// before the first group, a malformed line, a repeated group, or a line or file that is too
// large refuse the whole file, so that a damaged file is skipped rather than half read.
class DesktopFile {
public:
    static constexpr qsizetype kMaxFileSize = 1024 * 1024;
    static constexpr qsizetype kMaxLineLength = 64 * 1024;

    static DesktopParse<DesktopFile> parse(const QByteArray& bytes);
    static DesktopParse<DesktopFile> load(const QString& path);

    bool hasGroup(const QString& group) const;
    QStringList groupNames() const;

    // The value as written (after the "=" and its surrounding blanks), undecoded.
    std::optional<QString> rawValue(const QString& group, const QString& key) const;
    // A string value with the escapes \s \n \t \r \\ decoded (others are kept as written).
    std::optional<QString> string(const QString& group, const QString& key) const;
    // A localized string: Key[suffix] for the locale's suffixes in order, then Key.
    std::optional<QString> localeString(const QString& group, const QString& key, const DesktopLocale& locale) const;
    // A list separated by ";" (a trailing ";" is optional; "\;" is a semicolon in an element).
    std::optional<QStringList> stringList(const QString& group, const QString& key) const;
    std::optional<QStringList> localeStringList(const QString& group, const QString& key,
                                                const DesktopLocale& locale) const;
    // "true" or "false"; any other value reads as absent.
    std::optional<bool> boolean(const QString& group, const QString& key) const;

private:
    struct Group {
        QString name;
        QHash<QString, QString> values; // key (with any [locale]) -> raw value
    };
    const Group* findGroup(const QString& name) const;
    std::optional<QString> localizedRaw(const QString& group, const QString& key, const DesktopLocale& locale) const;

    std::vector<Group> m_groups;
};

// Decodes a string value's escapes; `inList` also turns "\;" into ";".
QString unescapeDesktopValue(QStringView raw, bool inList = false);
QStringList splitDesktopList(QStringView raw);

} // namespace pelko
