/*
 * Answers the notes and directory modes from a RemoteList chosen by mode kind. search() loads the
 * list if it is stale, blocking on the worker thread. It then takes the rows and turns the last
 * error or an empty result into a status. pending() tells the palette whether a mode still waits,
 * and other modes get an empty answer.
 */
#include "app/Model/RemoteListProvider.h"

#include "core/i18n/Localization.h"

namespace pelko {

namespace {

// Returns null for other modes and for a mode whose list is absent from the context.
RemoteList* remoteListOf(const RemoteListProvider::Context& context, PaletteMode::Kind kind)
{
    if (kind == PaletteMode::notes)
        return context.notes;
    if (kind == PaletteMode::directory)
        return context.directory;
    return nullptr;
}

QString remoteUnavailable(PaletteMode::Kind kind)
{
    return Localization::string(QStringLiteral("%1 is not available on this system."))
        .arg(kind == PaletteMode::notes ? Localization::string(QStringLiteral("Notes"))
                                        : Localization::string(QStringLiteral("Store")));
}

} // namespace

RemoteListProvider::RemoteListProvider(Context context) : m_context(std::move(context)) {}

bool RemoteListProvider::pending(const PaletteMode& mode) const
{
    const RemoteList* list = remoteListOf(m_context, mode.kind());
    // An absent list counts as pending, so search() runs and reports the mode unavailable.
    return !list || !list->loaded();
}

AsyncAnswer RemoteListProvider::search(const PaletteMode& mode, const QString& query, const CancellationToken& token)
{
    const PaletteMode::Kind kind = mode.kind();
    if (kind != PaletteMode::notes && kind != PaletteMode::directory)
        return {};
    RemoteList* list = remoteListOf(m_context, kind);
    if (!list)
        return AsyncAnswer{.statusWhenEmpty = remoteUnavailable(kind)};
    // Notes go stale after 120 s and the directory after 600 s. After a cancelled or failed load,
    // rows are still read from whatever the list holds.
    list->loadIfStale(kind == PaletteMode::notes ? kNotesMaxAge : kDirectoryMaxAge, token);
    AsyncAnswer answer{.rows = list->rows(query)};
    const std::optional<QString> error = list->lastError();
    if (kind == PaletteMode::directory) {
        if (error) {
            // A directory error is shown even when rows are listed.
            answer.status = *error;
            if (m_context.refresh)
                answer.statusAction = StatusAction{.title = Localization::string(QStringLiteral("Retry")),
                                                   .run = [list, refresh = m_context.refresh] {
                                                       // Clearing the last load first makes the refresh's
                                                       // loadIfStale() fetch again instead of reusing the
                                                       // failed copy.
                                                       list->clearLastLoad();
                                                       refresh();
                                                   }};
        } else if (answer.rows.empty()) {
            // The built-in extensions are always listed, so an empty list is a query that matched none.
            answer.statusWhenEmpty = Localization::string(QStringLiteral("No command matches."));
        }
    } else if (answer.rows.empty()) {
        // Notes show the error, or a fallback text, only when no rows came back.
        answer.status = error ? *error : QStringLiteral("No notes found.");
    }
    return answer;
}

} // namespace pelko
