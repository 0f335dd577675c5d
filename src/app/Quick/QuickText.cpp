/*
 * Small text helpers for the quick answers: filling "%@" placeholders in localized strings,
 * stripping a recognised command prefix and shortening paths under the home folder.
 */
#include "app/Quick/QuickText.h"

#include "core/text/Trim.h"

namespace pelko::QuickText {

// fill("%@ of %@ 100%%", {"3", "5"}) gives "3 of 5 100%". Surplus values are ignored, and a lone
// "%" at the end is kept as is.
QString fill(const QString& format, const QStringList& values)
{
    QString out;
    out.reserve(format.size() + 16);
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'%' && i + 1 < format.size()) {
            const QChar d = format.at(i + 1);
            if (d == u'@') {
                if (next < values.size())
                    out += values.at(next);
                ++next;
                ++i;
                continue;
            }
            if (d == u'%') {
                out += u'%';
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// Prefixes must be given in lower case, since they are compared against the lower-cased text. With
// "note:", "Note: Buy milk" gives "Buy milk".
std::optional<QString> afterPrefix(const QString& text, const QStringList& prefixes)
{
    const QString trimmed = trimSpacesAndTabs(text);
    const QString lower = trimmed.toLower();
    for (const QString& prefix : prefixes) {
        if (!lower.startsWith(prefix))
            continue;
        const QString rest = trimSpacesAndTabs(trimmed.mid(prefix.size()));
        if (rest.isEmpty())
            return std::nullopt;
        return rest;
    }
    return std::nullopt;
}

QString abbreviatedHome(const QString& path, const QString& home)
{
    // The "/" check keeps home "/Users/a" from abbreviating "/Users/ab"; the home folder itself
    // becomes "~".
    if (!home.isEmpty() && (path == home || path.startsWith(home + u'/')))
        return QStringLiteral("~") + path.mid(home.size());
    return path;
}

} // namespace pelko::QuickText
