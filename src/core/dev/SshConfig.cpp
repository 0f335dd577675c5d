#include "core/dev/SshConfig.h"

#include "core/util/Log.h"
#include "core/util/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <glob.h>

#include <algorithm>
#include <utility>

// Host names come from the "Host" lines that are not patterns, in file order, each once. Their
// HostName and User are read as ssh reads them: the first value of every block that applies to
// the name wins, whether the block names it, is a pattern such as "Host *" that matches it, or
// stands before the first Host line; a "%h" in a HostName stands for the name. Match blocks
// apply to no host, except "Match all". readUserConfig() follows Include lines: a relative path
// is taken from ~/.ssh, "~/" from the home folder, and globs expand in name order.
namespace pelko::SshConfig {
namespace {

constexpr qint64 kMaxFileBytes = 1 << 20;
// Include lines nest at most this deep (ssh's own limit); a file already being read is skipped.
constexpr int kMaxIncludeDepth = 16;
// At most this many files are read for one configuration, against includes that fan out.
constexpr int kMaxIncludedFiles = 256;

// The blocks a line stands in, outermost first; each is the pattern list of one Host line (an
// Include inside a Host block makes the included file's blocks nest in it). An empty list is a
// block that applies to no host (a Match block).
using Conditions = std::vector<QStringList>;

struct Setting {
    Conditions conditions;
    bool user = false; // else HostName
    QString value;
};

struct Collected {
    QStringList names;
    std::vector<Setting> settings;
};

// ssh's pattern match: "*" is any run of characters, "?" any one; letters match in either case.
bool globMatches(QStringView pattern, QStringView text)
{
    qsizetype p = 0;
    qsizetype t = 0;
    qsizetype star = -1;
    qsizetype resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p].toLower() == text[t].toLower())) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            resume = t;
        } else if (star >= 0) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

// A Host line applies when one of its patterns matches and none of its negated ones does.
bool blockApplies(const QStringList& patterns, const QString& name)
{
    bool matched = false;
    for (const QString& pattern : patterns) {
        if (pattern.startsWith(u'!')) {
            if (globMatches(QStringView(pattern).mid(1), name))
                return false;
        } else if (globMatches(pattern, name)) {
            matched = true;
        }
    }
    return matched;
}

bool isPattern(const QString& name)
{
    return name.contains(u'*') || name.contains(u'?') || name.startsWith(u'!');
}

QString expandHostname(const QString& value, const QString& name)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'%' && i + 1 < value.size() && (value[i + 1] == u'h' || value[i + 1] == u'%')) {
            out += value[i + 1] == u'h' ? name : QStringLiteral("%");
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

std::optional<QString> fileText(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(kMaxFileBytes);
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// The files an Include argument names, in name order.
QStringList includedFiles(const QString& argument, const QString& sshFolder)
{
    QString path = argument;
    if (path.startsWith(QLatin1String("~/")))
        path = homeFolder() + path.mid(1);
    else if (!QDir::isAbsolutePath(path))
        path = sshFolder + u'/' + path;
    QStringList files;
    glob_t found{};
    if (::glob(QFile::encodeName(path).constData(), 0, nullptr, &found) == 0)
        for (size_t i = 0; i < found.gl_pathc; ++i)
            files << QFile::decodeName(found.gl_pathv[i]);
    ::globfree(&found);
    return files;
}

class Reader {
public:
    explicit Reader(QString sshFolder) : m_sshFolder(std::move(sshFolder)) {}

    Collected collected;

    // Reads one file's text; `path` is empty for a text that is not a file (its includes are not
    // followed).
    void readLines(const QString& text, const Conditions& outer, const QString& path, int depth)
    {
        static const QRegularExpression lineBreak(QStringLiteral("[\\n\\r\\v\\f\\x{0085}\\x{2028}\\x{2029}]"));
        static const QRegularExpression separator(QStringLiteral("[ \\t=]+"));
        Conditions current = outer;
        for (const QString& raw : text.split(lineBreak, Qt::SkipEmptyParts)) {
            const QString line = raw.trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            QStringList tokens = line.split(separator, Qt::SkipEmptyParts);
            if (tokens.size() < 2)
                continue;
            const QString keyword = tokens.takeFirst().toLower();
            if (keyword == QLatin1String("host")) {
                current = outer;
                current.push_back(tokens);
                for (const QString& name : tokens)
                    if (!isPattern(name) && !collected.names.contains(name))
                        collected.names << name;
            } else if (keyword == QLatin1String("match")) {
                current = outer;
                // Only "Match all" is known to apply; the other criteria are not evaluated.
                if (!(tokens.size() == 1 && tokens.first().compare(QLatin1String("all"), Qt::CaseInsensitive) == 0))
                    current.push_back({});
            } else if (keyword == QLatin1String("hostname") || keyword == QLatin1String("user")) {
                collected.settings.push_back({current, keyword == QLatin1String("user"), tokens.first()});
            } else if (keyword == QLatin1String("include") && !path.isEmpty()) {
                for (const QString& argument : tokens)
                    for (const QString& file : includedFiles(argument, m_sshFolder))
                        readFile(file, current, depth + 1);
            }
        }
    }

    void readFile(const QString& path, const Conditions& outer, int depth)
    {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (depth > kMaxIncludeDepth || m_reading.contains(canonical) || m_filesRead >= kMaxIncludedFiles) {
            if (!std::exchange(m_skipped, true))
                qCInfo(pelkoLog, "Skipped the SSH configuration file %s: too many or looping Include lines",
                       qPrintable(path));
            return;
        }
        const std::optional<QString> text = fileText(path);
        if (!text)
            return;
        ++m_filesRead;
        m_reading << canonical;
        readLines(*text, outer, path, depth);
        m_reading.removeLast();
    }

private:
    QString m_sshFolder;
    QStringList m_reading; // the include chain being read, against loops
    int m_filesRead = 0;
    bool m_skipped = false;
};

std::vector<SshHost> hostsOf(const Collected& collected)
{
    std::vector<SshHost> hosts;
    for (const QString& name : collected.names) {
        SshHost host{name, std::nullopt, std::nullopt};
        for (const Setting& setting : collected.settings) {
            std::optional<QString>& field = setting.user ? host.user : host.hostname;
            if (field)
                continue;
            const bool applies = std::all_of(setting.conditions.begin(), setting.conditions.end(),
                                             [&](const QStringList& patterns) { return blockApplies(patterns, name); });
            if (applies)
                field = setting.user ? setting.value : expandHostname(setting.value, name);
        }
        hosts.push_back(std::move(host));
    }
    return hosts;
}

std::vector<SshHost> readFollowingIncludes(const QString& path, const QString& sshFolder)
{
    Reader reader{sshFolder};
    reader.readFile(path, {}, 0);
    return hostsOf(reader.collected);
}

} // namespace

std::vector<SshHost> parse(const QString& text)
{
    Reader reader{QString()};
    reader.readLines(text, {}, QString(), 0);
    return hostsOf(reader.collected);
}

std::vector<SshHost> readUserConfig()
{
    const QString folder = homeFolder() + QStringLiteral("/.ssh");
    return readFollowingIncludes(folder + QStringLiteral("/config"), folder);
}

} // namespace pelko::SshConfig
