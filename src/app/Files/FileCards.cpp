#include "app/Files/FileCards.h"

#include "app/Files/FileActivity.h"
#include "app/Search/SearchSources.h"
#include "core/i18n/Localization.h"
#include "core/text/Graphemes.h"
#include "core/text/Trim.h"

#include <QEventLoop>
#include <QFileDialog>
#include <QRegularExpression>

#include <algorithm>

namespace pelko {
namespace {

struct Alias {
    QString topic; // the topic's raw value
    QString text;
    int length;    // in characters
};

// The aliases of the file topics, longest first so that a longer alias wins over one it starts
// with, and among equals in the order of the card table (the first alias of each topic is the
// query other features enter). "icloud" stays a search word on Linux, and each of its aliases
// also answers without the "i". Built once: it is consulted on every root query.
const std::vector<Alias>& aliases()
{
    static const std::vector<Alias> table = [] {
        struct Topic {
            const char* rawValue;
            std::vector<const char*> aliases;
        };
        const Topic topics[] = {
            {"activity", {"file activity", "recent file changes", "undo file change", "file history"}},
            {"transfers",
             {"icloud downloads", "icloud transfers", "icloud progress", "cloud downloads", "cloud transfers", "cloud progress"}},
            {"fileSearch",
             {"file search", "missing file", "why is my file missing", "file index", "file search check"}},
        };
        std::vector<Alias> all;
        for (const Topic& topic : topics)
            for (const char* alias : topic.aliases)
                all.push_back({QString::fromLatin1(topic.rawValue), QString::fromLatin1(alias),
                               Graphemes::count(QString::fromLatin1(alias))});
        std::stable_sort(all.begin(), all.end(), [](const Alias& a, const Alias& b) { return a.length > b.length; });
        return all;
    }();
    return table;
}

QString topicTitle(const QString& rawValue)
{
    if (rawValue == QLatin1String("activity"))
        return Localization::string(QStringLiteral("File activity"));
    if (rawValue == QLatin1String("transfers"))
        return Localization::string(QStringLiteral("Cloud transfers"));
    return Localization::string(QStringLiteral("File search check"));
}

// Lower case, words joined by single spaces; a white space typed last stays as one space.
QString normalized(const QString& query)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QString joined = query.toLower().split(space, Qt::SkipEmptyParts).join(u' ');
    if (!joined.isEmpty() && !query.isEmpty() && query.back().isSpace())
        joined += u' ';
    return joined;
}

// The file or folder to check against file search.
std::optional<QString> chooseWithDialog()
{
    QFileDialog dialog(nullptr, QStringLiteral("Choose a file or folder to check against file search."));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Check"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

// Hides the palette and shows the item selected in the file manager.
std::function<void(const QString&)> revealer(SearchDesktop* desktop)
{
    return [desktop](const QString& path) {
        if (desktop) {
            desktop->hidePalette();
            desktop->reveal(path);
        }
    };
}

} // namespace

FileCards::FileCards(Context context)
    : m_context(std::move(context)),
      m_transfers(std::make_unique<CloudTransfers>(m_context.cloud, m_context.clock, m_context.prefs))
{
    m_transfers->reveal = revealer(m_context.desktop);
}

std::optional<ConnectionRequest> FileCards::request(const QString& query)
{
    const QString q = normalized(query);
    const int length = Graphemes::count(q);
    if (length < 3)
        return std::nullopt;
    auto answer = [](const Alias& alias, const QString& filter) {
        return ConnectionRequest{.topic = alias.topic, .title = topicTitle(alias.topic), .filter = filter};
    };
    for (const Alias& alias : aliases())
        if (q == alias.text)
            return answer(alias, QString());
    for (const Alias& alias : aliases())
        if (q.size() > alias.text.size() && q.startsWith(alias.text) && q.at(alias.text.size()) == u' ')
            return answer(alias, trimSpacesAndTabs(q.mid(alias.text.size() + 1)));
    for (const Alias& alias : aliases()) {
        if (!alias.text.startsWith(q) || alias.text == q)
            continue;
        const qsizetype space = alias.text.indexOf(u' ');
        if (space >= 0 ? length > Graphemes::count(alias.text.left(space)) : length >= 5)
            return answer(alias, QString());
    }
    return std::nullopt;
}

FileSearchDiagnostics::Environment FileCards::diagnostics() const
{
    SearchDesktop* desktop = m_context.desktop;
    return FileSearchDiagnostics::Environment{
        .prefs = m_context.prefs,
        .index = m_context.index,
        .cloud = m_context.cloud,
        .home = m_context.home,
        .openSettings = m_context.openSettings,
        .reveal = revealer(desktop),
        .enterRoot = [desktop](const QString& query) {
            if (desktop)
                desktop->enter(PaletteMode::root, query);
        },
        .choosePath = m_context.choosePath ? m_context.choosePath : std::function<std::optional<QString>()>(chooseWithDialog),
        .setStatus = [desktop](const QString& line) {
            if (desktop)
                desktop->setStatus(line);
        },
    };
}

void FileCards::card(const QString& topic, std::function<void(std::optional<Card>)> done)
{
    const QString title = topicTitle(topic);
    if (topic == QLatin1String("transfers")) {
        done(Card{title, m_transfers->rows()});
    } else if (topic == QLatin1String("activity")) {
        done(Card{title, m_context.activity ? m_context.activity->rows() : std::vector<ConnectionRow>{}});
    } else if (topic == QLatin1String("fileSearch")) {
        FileSearchDiagnostics::rows(diagnostics(), [title, done = std::move(done)](std::vector<ConnectionRow> rows) {
            done(Card{title, std::move(rows)});
        });
    } else {
        done(std::nullopt);
    }
}

std::optional<FileCards::Card> FileCards::cardNow(const QString& topic)
{
    struct Wait {
        bool done = false;
        std::optional<Card> card;
    };
    auto wait = std::make_shared<Wait>();
    QEventLoop loop;
    card(topic, [wait, &loop](std::optional<Card> card) {
        wait->card = std::move(card);
        wait->done = true;
        loop.quit();
    });
    // Every folder's index state arrives within its time-out, so this ends.
    if (!wait->done)
        loop.exec();
    return wait->card;
}

} // namespace pelko
