/*
 * Recognises a web address, mail address or phone number typed on its own and builds the one row
 * that acts on it. rows tries these forms in that order and returns at the first match, so text
 * read as a web address is never offered as mail or as a number. webURL is the web-address test
 * and can also be called alone. Each row's primary action hides the palette and opens a URI, and
 * its alternate copies the text.
 */
#include "app/Quick/TypedContact.h"

#include "app/Quick/QuickAnswers.h"
#include "app/Quick/QuickText.h"
#include "app/Search/SearchSources.h"
#include "core/i18n/Localization.h"
#include "core/text/Trim.h"

#include <QRegularExpression>
#include <QSet>

namespace pelko::TypedContact {

namespace {

const QRegularExpression& phonePattern()
{
    // An optional "+" followed by at least seven digits, spaces, parentheses, dots or dashes;
    // separators alone also pass, so the digits are counted later.
    static const QRegularExpression pattern(QStringLiteral("^\\+?[\\d\\s().-]{7,}$"));
    return pattern;
}

std::optional<QUrl> parsed(const QString& text)
{
    // Strict parsing refuses text with characters that tolerant parsing would silently repair.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

} // namespace

std::optional<QUrl> webURL(const QString& text)
{
    static const QRegularExpression domain(QStringLiteral("^[a-z0-9-]+(\\.[a-z0-9-]+)*\\.([a-z]{2,})(/\\S*)?$"));
    static const QSet<QString> endings{"com", "org", "net", "io", "dev", "app", "co", "me", "mk", "uk", "de", "fr",
                                       "es", "it", "nl", "eu", "ai", "so", "sh", "xyz", "info", "edu", "gov"};
    const QString lower = text.toLower();
    if (lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://")))
        return parsed(text);
    if (lower.startsWith(QLatin1String("www.")))
        return parsed(QStringLiteral("https://") + text);
    // Bare text must be dot-separated labels ending in letters, optionally followed by a path:
    // "name.org/a" passes, "hello" does not.
    if (!domain.match(lower).hasMatch())
        return std::nullopt;
    const QString host = lower.section(u'/', 0, 0);
    if (!endings.contains(host.section(u'.', -1)))
        return std::nullopt;
    return parsed(QStringLiteral("https://") + text);
}

std::vector<ResultItem> rows(const QString& text, const QuickEnvironment& env)
{
    static const QRegularExpression mail(QStringLiteral("^[^\\s@]+@[^\\s@]+\\.[a-z]{2,}$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString t = trimSpacesAndTabs(text);
    const bool phoneShaped = phonePattern().match(t).hasMatch();
    // Text with spaces can only be a phone number, such as "+1 23 456 7890".
    if (t.contains(u' ') && !phoneShaped)
        return {};
    const SearchEnvironment* search = &env.search;

    if (const std::optional<QUrl> url = webURL(t)) {
        const QString absolute = url->toString(QUrl::FullyEncoded);
        // The title names the host, falling back to the whole address when the address has no
        // host.
        ResultItem row{
            .id = QStringLiteral("typed:url"),
            .title = QuickText::fill(Localization::string(QStringLiteral("Open %@")),
                                     {url->host().isEmpty() ? absolute : url->host()}),
            .subtitle = absolute,
            .icon = ItemIcon::symbol(QStringLiteral("safari")),
            .accessory = Localization::string(QStringLiteral("Open")),
            .action = ResultItem::Action::run([search, absolute] {
                search->ui().hidePalette();
                search->ui().open(absolute);
            }),
        };
        row.alternateAction = [search, absolute] {
            search->ui().copyAndHide(absolute);
        };
        row.primaryLabel = Localization::string(QStringLiteral("Open"));
        row.alternateLabel = Localization::string(QStringLiteral("Copy URL"));
        return {row};
    }

    if (mail.match(t).hasMatch()) {
        ResultItem row{
            .id = QStringLiteral("typed:mail"),
            .title = QuickText::fill(Localization::string(QStringLiteral("Email %@")), {t}),
            .subtitle = Localization::string(QStringLiteral("A new message in your mail app")),
            .icon = ItemIcon::symbol(QStringLiteral("envelope")),
            .accessory = Localization::string(QStringLiteral("Email")),
            .action = ResultItem::Action::run([search, t] {
                search->ui().hidePalette();
                // The mailto URI is checked when the action runs; an invalid one opens nothing,
                // though the palette is already hidden.
                if (QUrl(QStringLiteral("mailto:") + t).isValid())
                    search->ui().open(QStringLiteral("mailto:") + t);
            }),
        };
        row.alternateAction = [search, t] {
            search->ui().copyAndHide(t);
        };
        row.primaryLabel = Localization::string(QStringLiteral("Email"));
        row.alternateLabel = Localization::string(QStringLiteral("Copy"));
        return {row};
    }

    QString digits;
    for (const QChar c : t)
        if (c.isNumber())
            digits += c;
    // Fewer than seven real digits, as in "(--) ..-", is no phone number.
    if (digits.size() < 7 || !phoneShaped)
        return {};
    // Separators are dropped and a leading "+" is kept: "+1 (23) 456-7890" dials "+1234567890".
    const QString dialled = t.startsWith(u'+') ? QStringLiteral("+") + digits : digits;
    // Shared by the call and message actions, which differ only in the "tel:" or "sms:" scheme.
    auto openScheme = [search, dialled](const QString& scheme) {
        search->ui().hidePalette();
        if (QUrl(scheme + dialled, QUrl::StrictMode).isValid())
            search->ui().open(scheme + dialled);
    };
    ResultItem row{
        .id = QStringLiteral("typed:phone"),
        .title = QuickText::fill(Localization::string(QStringLiteral("Call %@")), {t}),
        .subtitle = Localization::string(QStringLiteral("Through your phone app · Ctrl+⏎ sends a message")),
        .icon = ItemIcon::symbol(QStringLiteral("phone")),
        .accessory = Localization::string(QStringLiteral("Call")),
        .action = ResultItem::Action::run([openScheme] { openScheme(QStringLiteral("tel:")); }),
    };
    row.alternateAction = [openScheme] { openScheme(QStringLiteral("sms:")); };
    row.primaryLabel = Localization::string(QStringLiteral("Call"));
    row.alternateLabel = Localization::string(QStringLiteral("Message"));
    row.extraActions.push_back(ExtraAction{
        .id = QStringLiteral("copy"),
        .title = Localization::string(QStringLiteral("Copy number")),
        .subtitle = dialled,
        .symbol = QStringLiteral("doc.on.doc"),
        .action = [search, dialled] {
            search->ui().copyAndHide(dialled);
        },
    });
    return {row};
}

} // namespace pelko::TypedContact
