/*
 * Reads desktop-format files. parse checks the size, NUL bytes and UTF-8, then splits the text
 * into lines and fills an ordered list of named groups, each mapping keys to raw values; the first
 * malformed line refuses the whole file. The getters look up a group by name, then a key, and
 * decode the raw value on every call: string and localeString unescape it, stringList and
 * localeStringList split it at unescaped semicolons, and boolean accepts only true and false. The
 * localized getters try DesktopLocale's suffixes, most specific first, before the bare key.
 */
#include "core/desktop/DesktopFile.h"

#include <QFile>
#include <QStringDecoder>


namespace pelko {
namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QStringView trimmedBlanks(QStringView s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(s[begin]))
        ++begin;
    while (end > begin && isBlank(s[end - 1]))
        --end;
    return s.sliced(begin, end - begin);
}

bool hasControlCharacter(QStringView s)
{
    for (QChar c : s) {
        // Catches any C0 control or DEL; a tab counts too, so a tab inside a group name or locale
        // is refused.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

// Key or Key[locale]: the key itself without blanks or brackets, the locale non-empty.
bool isValidKey(QStringView key)
{
    if (key.isEmpty())
        return false;
    const qsizetype open = key.indexOf(QLatin1Char('['));
    const QStringView base = open < 0 ? key : key.first(open);
    if (base.isEmpty() || hasControlCharacter(base))
        return false;
    for (QChar c : base) {
        if (isBlank(c) || c == QLatin1Char(']'))
            return false;
    }
    if (open < 0)
        return true;
    // "Name[]" is refused because the brackets need at least one character between them (size
    // minus open at least 3).
    if (!key.endsWith(QLatin1Char(']')) || key.size() - open < 3)
        return false;
    const QStringView locale = key.sliced(open + 1, key.size() - open - 2);
    return !locale.contains(QLatin1Char('[')) && !locale.contains(QLatin1Char(']')) && !hasControlCharacter(locale);
}

QString lineError(qsizetype number, const char* what)
{
    return QStringLiteral("line %1: %2").arg(number).arg(QLatin1String(what));
}

} // namespace

DesktopLocale::DesktopLocale(const QString& posixName)
{
    QString rest = posixName;
    QString modifier;
    // Strips a POSIX name of the form lang_COUNTRY.ENCODING@MODIFIER from the back:
    // "sr_RS.UTF-8@latin" gives modifier "latin", then drops ".UTF-8", then gives country "RS" and
    // language "sr".
    const qsizetype at = rest.indexOf(QLatin1Char('@'));
    if (at >= 0) {
        modifier = rest.mid(at + 1);
        rest.truncate(at);
    }
    const qsizetype dot = rest.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        rest.truncate(dot);
    QString country;
    const qsizetype underscore = rest.indexOf(QLatin1Char('_'));
    if (underscore >= 0) {
        country = rest.mid(underscore + 1);
        rest.truncate(underscore);
    }
    const QString& lang = rest;
    // "C", "POSIX" and an empty language leave no suffixes, so only bare keys are read.
    if (lang.isEmpty() || lang == QLatin1String("C") || lang == QLatin1String("POSIX"))
        return;
    // Suffixes go most specific first; the example above yields sr_RS@latin, sr_RS, sr@latin and
    // sr, which is the order localizedRaw tries them in.
    if (!country.isEmpty() && !modifier.isEmpty())
        m_suffixes << lang + QLatin1Char('_') + country + QLatin1Char('@') + modifier;
    if (!country.isEmpty())
        m_suffixes << lang + QLatin1Char('_') + country;
    if (!modifier.isEmpty())
        m_suffixes << lang + QLatin1Char('@') + modifier;
    m_suffixes << lang;
}

DesktopLocale DesktopLocale::fromEnvironment()
{
    // The first non-empty variable wins even if it is "C", so LC_ALL=C hides LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return DesktopLocale(value);
    }
    return {};
}

QString unescapeDesktopValue(QStringView raw, bool inList)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        // A lone trailing backslash is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        const QChar next = raw[i + 1];
        switch (next.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        // "\;" becomes ";" only inside a list item; in a plain string it stays escaped.
        case ';':
            if (inList)
                out += QLatin1Char(';');
            else
                out += QStringLiteral("\\;");
            break;
        default:
            // Not an escape of the format: kept for the next reader (Exec quoting uses \$, \").
            out += c;
            out += next;
        }
        ++i;
    }
    return out;
}

QStringList splitDesktopList(QStringView raw)
{
    QStringList items;
    qsizetype start = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == QLatin1Char('\\')) {
            // So "a\;b;c;" splits into "a\;b" and "c", and unescapeDesktopValue then turns the
            // first into "a;b".
            ++i; // the escaped character never separates
            continue;
        }
        if (raw[i] == QLatin1Char(';')) {
            items << unescapeDesktopValue(raw.sliced(start, i - start), true);
            start = i + 1;
        }
    }
    // A trailing ";" adds no empty item, but ";;" in the middle does.
    if (start < raw.size())
        items << unescapeDesktopValue(raw.sliced(start), true);
    return items;
}

DesktopParse<DesktopFile> DesktopFile::parse(const QByteArray& bytes)
{
    using Result = DesktopParse<DesktopFile>;
    // Checked before decoding, so an oversized file is refused before any further work.
    if (bytes.size() > kMaxFileSize)
        return Result::failed(QStringLiteral("the file is larger than %1 bytes").arg(kMaxFileSize));
    if (bytes.contains('\0'))
        return Result::failed(QStringLiteral("the file contains a NUL byte"));
    // All the bytes are decoded in one call; any invalid sequence leaves hasError set and refuses
    // the file.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return Result::failed(QStringLiteral("the file is not valid UTF-8"));

    DesktopFile file;
    qsizetype lineNumber = 0;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        // Lines are numbered from 1 at each line feed, counting blank and comment lines, so errors
        // point at the file's own lines.
        ++lineNumber;
        // The length is checked before the carriage return is chopped, so the carriage return
        // counts toward it.
        if (line.size() > kMaxLineLength)
            return Result::failed(lineError(lineNumber, "the line is too long"));
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        line = trimmedBlanks(line);
        // Only a "#" first after trimming makes a comment; a "#" after a value is part of the
        // value.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // "[]" and "[x" are refused; blanks inside the name are kept, so "[Desktop Entry]"
            // gives "Desktop Entry".
            if (!line.endsWith(QLatin1Char(']')) || line.size() < 3)
                return Result::failed(lineError(lineNumber, "malformed group header"));
            const QStringView name = line.sliced(1, line.size() - 2);
            if (name.contains(QLatin1Char('[')) || name.contains(QLatin1Char(']')) || hasControlCharacter(name))
                return Result::failed(lineError(lineNumber, "malformed group header"));
            // A repeated group is an error rather than merged, so findGroup always finds the only
            // group of that name.
            if (file.findGroup(name.toString()))
                return Result::failed(lineError(lineNumber, "the group appears twice"));
            file.m_groups.push_back({name.toString(), {}});
            continue;
        }
        // The first "=" splits the line, so the value may contain more: "Exec=env A=1 foo" has the
        // key "Exec".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            return Result::failed(lineError(lineNumber, "neither a group, an entry nor a comment"));
        // Blanks around "=" are trimmed from both key and value, so "Name = Foo" stores "Foo"
        // under "Name".
        const QStringView key = trimmedBlanks(line.first(equals));
        if (!isValidKey(key))
            return Result::failed(lineError(lineNumber, "invalid key"));
        // The key is validated before this, so an invalid key is reported even before any group.
        if (file.m_groups.empty())
            return Result::failed(lineError(lineNumber, "an entry before the first group"));
        // A repeated key: the later value counts, as with the desktops' own readers.
        file.m_groups.back().values.insert(key.toString(), trimmedBlanks(line.sliced(equals + 1)).toString());
    }
    return {std::move(file), {}};
}

DesktopParse<DesktopFile> DesktopFile::load(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return DesktopParse<DesktopFile>::failed(path + QStringLiteral(": ") + f.errorString());
    // One byte more than allowed, so that a larger file is recognised without reading it all.
    DesktopParse<DesktopFile> parsed = parse(f.read(kMaxFileSize + 1));
    if (!parsed)
        parsed.error = path + QStringLiteral(": ") + parsed.error;
    return parsed;
}

const DesktopFile::Group* DesktopFile::findGroup(const QString& name) const
{
    // Searches in file order; group names are unique, so the first match is the only one.
    for (const Group& g : m_groups) {
        if (g.name == name)
            return &g;
    }
    return nullptr;
}

bool DesktopFile::hasGroup(const QString& group) const
{
    return findGroup(group) != nullptr;
}

QStringList DesktopFile::groupNames() const
{
    QStringList names;
    for (const Group& g : m_groups)
        names << g.name;
    return names;
}

std::optional<QString> DesktopFile::rawValue(const QString& group, const QString& key) const
{
    const Group* g = findGroup(group);
    if (!g)
        return std::nullopt;
    const auto it = g->values.constFind(key);
    if (it == g->values.cend())
        return std::nullopt;
    return *it;
}

std::optional<QString> DesktopFile::localizedRaw(const QString& group, const QString& key,
                                                 const DesktopLocale& locale) const
{
    // Returns the first suffixed key present: Name[sr] is used only when Name[sr_RS@latin],
    // Name[sr_RS] and Name[sr@latin] are absent.
    for (const QString& suffix : locale.suffixes()) {
        if (auto v = rawValue(group, key + QLatin1Char('[') + suffix + QLatin1Char(']')))
            return v;
    }
    // When no suffixed value is found, the bare key is used; this is also the only key read when
    // the locale has no suffixes.
    return rawValue(group, key);
}

std::optional<QString> DesktopFile::string(const QString& group, const QString& key) const
{
    if (auto raw = rawValue(group, key))
        return unescapeDesktopValue(*raw);
    return std::nullopt;
}

std::optional<QString> DesktopFile::localeString(const QString& group, const QString& key,
                                                 const DesktopLocale& locale) const
{
    if (auto raw = localizedRaw(group, key, locale))
        return unescapeDesktopValue(*raw);
    return std::nullopt;
}

std::optional<QStringList> DesktopFile::stringList(const QString& group, const QString& key) const
{
    if (auto raw = rawValue(group, key))
        return splitDesktopList(*raw);
    return std::nullopt;
}

std::optional<QStringList> DesktopFile::localeStringList(const QString& group, const QString& key,
                                                         const DesktopLocale& locale) const
{
    if (auto raw = localizedRaw(group, key, locale))
        return splitDesktopList(*raw);
    return std::nullopt;
}

std::optional<bool> DesktopFile::boolean(const QString& group, const QString& key) const
{
    const std::optional<QString> raw = rawValue(group, key);
    // Only exact lowercase "true" and "false" count; "True", "1" or an absent key give none,
    // because an absent optional compares unequal to both.
    if (raw == QLatin1String("true"))
        return true;
    if (raw == QLatin1String("false"))
        return false;
    return std::nullopt;
}

} // namespace pelko
