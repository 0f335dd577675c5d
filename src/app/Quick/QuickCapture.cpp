/*
 * Captures short notes into the inbox file in the configuration folder. text recognises the
 * capture prefixes, and items builds the one row. The row's action calls append when it runs,
 * using the clock's time at that moment. A failure text is shown in the status line; success hides
 * the palette. append appends in place to an existing file, or creates a new one atomically with a
 * header.
 */
#include "app/Quick/QuickCapture.h"

#include "app/Quick/QuickAnswers.h"
#include "app/Quick/QuickText.h"
#include "app/Search/SearchSources.h"
#include "core/i18n/Localization.h"
#include "core/util/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace pelko::QuickCapture {

QString inboxPath(const QString& configFolder)
{
    return QDir(configFolder).filePath(QStringLiteral("inbox.md"));
}

std::optional<QString> text(const QString& query)
{
    // afterPrefix compares against the lower-cased query, so "Note: x" matches "note:"; the colon
    // forms are listed before the space forms.
    static const QStringList prefixes{QStringLiteral("note:"),  QStringLiteral("inbox:"), QStringLiteral("capture:"),
                                      QStringLiteral("n:"),     QStringLiteral("note "),  QStringLiteral("inbox "),
                                      QStringLiteral("capture ")};
    return QuickText::afterPrefix(query, prefixes);
}

std::optional<QString> append(const QString& path, const QString& text, const QDateTime& now, const QTimeZone& zone)
{
    // A fixed English, United States locale keeps the date digits and format independent of the
    // user's locale.
    const QLocale posix(QLocale::English, QLocale::UnitedStates);
    const QByteArray entry = (QStringLiteral("- ") + posix.toString(now.toTimeZone(zone), QStringLiteral("yyyy-MM-dd HH:mm"))
                              + u' ' + text + u'\n')
                                 .toUtf8();
    QFile file(path);
    if (file.exists()) {
        // Append mode only: the file is never opened for writing from the start.
        if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
            return file.errorString();
        QByteArray bytes = entry;
        // When the existing file's last byte is not a line break, one is prepended so the entry
        // starts on its own line; an empty file gets none.
        if (file.size() > 0) {
            if (!file.seek(file.size() - 1))
                return file.errorString();
            const QByteArray last = file.read(1);
            if (last != "\n")
                bytes.prepend('\n');
        }
        // A short write counts as a failure and returns the file's error text.
        if (!file.seek(file.size()) || file.write(bytes) != bytes.size())
            return file.errorString();
        if (!file.flush())
            return file.errorString();
        // Errors surfacing while closing are caught by the check below rather than lost.
        file.close();
        if (file.error() != QFileDevice::NoError)
            return file.errorString();
        return std::nullopt;
    }
    // A missing file first needs its folder; the parent path is created with all missing levels.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return Localization::string(QStringLiteral("The configuration folder cannot be created."));
    // QSaveFile writes to a temporary file that commit moves into place, so a failed creation
    // leaves no partial inbox.
    QSaveFile save(path);
    if (!save.open(QIODevice::WriteOnly))
        return save.errorString();
    save.write("# Inbox\n\n" + entry);
    if (!save.commit())
        return save.errorString();
    return std::nullopt;
}

std::vector<ResultItem> items(const QString& text, const QuickEnvironment& env)
{
    const QString path = inboxPath(env.configFolder);
    // The action keeps pointers to the search environment and the clock, and copies of the path
    // and text.
    const SearchEnvironment* search = &env.search;
    Clock* clock = &env.clock;
    ResultItem row{
        .id = QStringLiteral("capture"),
        .title = QuickText::fill(Localization::string(QStringLiteral("Add to Inbox: %@")), {text}),
        .subtitle = QuickText::fill(Localization::string(QStringLiteral("Appends a dated line to %@")),
                                    {QuickText::abbreviatedHome(path, env.homeFolder)}),
        .icon = ItemIcon::symbol(QStringLiteral("tray.and.arrow.down")),
        .accessory = QStringLiteral("⏎"),
        .action = ResultItem::Action::run([search, clock, path, text] {
            // The time is read when the row runs, not when it was built.
            if (std::optional<QString> failure = append(path, text, clock->now(), clock->timeZone()))
                search->ui().setStatus(*failure);
            else
                search->ui().hidePalette();
        }),
    };
    // The palette hides first; the file opens only if it already exists.
    row.alternateAction = [search, path] {
        search->ui().hidePalette();
        if (QFileInfo::exists(path))
            search->ui().open(path);
    };
    row.primaryLabel = Localization::string(QStringLiteral("Add to Inbox"));
    row.alternateLabel = Localization::string(QStringLiteral("Open Inbox"));
    return {row};
}

} // namespace pelko::QuickCapture
