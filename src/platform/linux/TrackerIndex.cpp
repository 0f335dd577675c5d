// The GLib headers use "signals" as a name, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libtracker-sparql/tracker-sparql.h>
#pragma pop_macro("signals")

#include "platform/linux/TrackerIndex.h"

#include "core/i18n/Localization.h"
#include "core/util/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSet>
#include <QUrl>

#include <algorithm>

namespace pelko {
namespace {

QString folderUrlPrefix(const QString& folder)
{
    QString url = QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded);
    if (!url.endsWith(u'/'))
        url += u'/';
    return url;
}

// The wanted MIME types with every type that inherits from one of them, since Tracker stores the
// most specific type ("text/x-csrc" for a text search). A wanted name ending in "/" stands for
// its whole family and goes to `prefixes`.
QStringList withDescendants(const QStringList& wanted, QStringList* prefixes)
{
    // Family names ending in "/" never enter `exact`. Each other name appears once: the wanted
    // names in the order first met, then inheriting types in database order.
    static const QMimeDatabase database;
    QSet<QString> seen;
    QStringList exact;
    for (const QString& name : wanted) {
        if (name.endsWith(u'/'))
            *prefixes << name;
        else if (!seen.contains(name)) {
            seen.insert(name);
            exact << name;
        }
    }
    for (const QMimeType& type : database.allMimeTypes())
        for (const QString& name : wanted)
            if (!name.endsWith(u'/') && type.inherits(name) && !seen.contains(type.name())) {
                seen.insert(type.name());
                exact << type.name();
            }
    return exact;
}

// Clears the error through the reference, so the caller's pointer is null afterwards; a null error
// gives the fallback text.
QString takeMessage(GError*& error, const char* fallback)
{
    QString message = error ? QString::fromUtf8(error->message) : QString::fromUtf8(fallback);
    g_clear_error(&error);
    return message;
}

// Items under one of the folders (a folder's URL with its closing slash, so a folder whose name
// extends another's is not under it).
template <class Bind>
QString scopeFilter(const QStringList& scope, Bind&& bind)
{
    // Each folder adds one STRSTARTS test, and the tests are joined by ||, so an item under any
    // folder passes; folder URLs are bound as parameters.
    QStringList tests;
    for (const QString& folder : scope)
        tests << QStringLiteral("STRSTARTS(?url, ") + bind(folderUrlPrefix(folder)) + u')';
    return QStringLiteral("FILTER (") + tests.join(QStringLiteral(" || ")) + u')';
}

qint64 readLimit(const IndexRequest& request)
{
    // A cap of 0 or below counts as 1. The query reads kReadFactor times the cap, leaving room for
    // rows that run() drops before the cap is reached.
    return qint64(std::max(1, request.cap)) * TrackerIndex::kReadFactor;
}

// Adds a value to the statement's parameters and gives the name the query text refers to it by,
// so that no typed text is ever part of the SPARQL itself.
auto binder(TrackerIndex::Statement& statement)
{
    return [&statement](const QString& value) {
        // Names run p0, p1 and so on from the parameter count, so each value gets a fresh name,
        // written ~p0 in the query.
        const QString name = QStringLiteral("p") + QString::number(statement.parameters.size());
        statement.parameters.emplace_back(name, value);
        return u'~' + name;
    };
}

} // namespace

// Closes and releases the Tracker connection when the index drops it.
struct TrackerIndex::Connection {
    TrackerSparqlConnection* handle = nullptr;
    ~Connection()
    {
        if (handle) {
            tracker_sparql_connection_close(handle);
            g_object_unref(handle);
        }
    }
};

TrackerIndex::TrackerIndex(QString service) : m_service(std::move(service)) {}

TrackerIndex::~TrackerIndex() = default;

TrackerIndex::Connection* TrackerIndex::connection(QString* error)
{
    // Under the mutex only one caller opens the connection and later callers share it; a failed
    // open stores nothing, so the next call tries again.
    std::lock_guard lock(m_mutex);
    if (m_connection)
        return m_connection.get();
    GError* failure = nullptr;
    TrackerSparqlConnection* handle =
        tracker_sparql_connection_bus_new(m_service.toUtf8().constData(), nullptr, nullptr, &failure);
    if (!handle) {
        *error = takeMessage(failure, "no connection to Tracker");
        return nullptr;
    }
    m_connection = std::make_unique<Connection>();
    m_connection->handle = handle;
    return m_connection.get();
}

// Every condition becomes one line of the WHERE block and every user value is bound. Name and
// content tests case-fold and unaccent both sides, so "Résumé" matches "resume".
TrackerIndex::Statement TrackerIndex::statement(const IndexRequest& request)
{
    Statement result;
    auto bind = binder(result);
    auto folded = [](const QString& term) {
        return QStringLiteral("tracker:case-fold(tracker:unaccent(") + term + QStringLiteral("))");
    };
    const IndexMatch& match = request.match;
    QStringList where{QStringLiteral("?file a nfo:FileDataObject ; nie:url ?url ; nfo:fileName ?name ."),
                      QStringLiteral("OPTIONAL { ?file nfo:fileLastAccessed ?accessed }")};
    if (!match.name.isEmpty())
        where << QStringLiteral("FILTER (CONTAINS(") + folded(QStringLiteral("?name")) + QStringLiteral(", ")
                     + folded(bind(match.name)) + QStringLiteral("))");
    // Both the stored name and the wanted extension are lowered: "PDF" becomes ".pdf", matched
    // against the end of LCASE(?name).
    if (match.extension)
        where << QStringLiteral("FILTER (STRENDS(LCASE(?name), ") + bind(u'.' + match.extension->toLower())
                     + QStringLiteral("))");
    // With MIME types wanted, ?mime must be bound and either be one of the exact types or start
    // with a family prefix; a name list of only prefixes still yields at least one test.
    if (!match.mimeTypes.isEmpty()) {
        QStringList prefixes;
        const QStringList exact = withDescendants(match.mimeTypes, &prefixes);
        QStringList tests;
        if (!exact.isEmpty()) {
            QStringList values;
            for (const QString& type : exact)
                values << bind(type);
            tests << QStringLiteral("?mime IN (") + values.join(QStringLiteral(", ")) + u')';
        }
        for (const QString& prefix : prefixes)
            tests << QStringLiteral("STRSTARTS(?mime, ") + bind(prefix) + u')';
        where << QStringLiteral("?element nie:isStoredAs ?file ; nie:mimeType ?mime .")
              << QStringLiteral("FILTER (") + tests.join(QStringLiteral(" || ")) + u')';
    } else if (match.excludeApps) {
        where << QStringLiteral("OPTIONAL { ?element nie:isStoredAs ?file ; nie:mimeType ?mime }");
    }
    // When only apps are excluded, ?mime is optional, so files with no stored type still pass
    // through !BOUND(?mime).
    if (match.excludeApps)
        where << QStringLiteral("FILTER (!BOUND(?mime) || ?mime != ") + bind(QStringLiteral("application/x-desktop"))
                     + u')';
    // Files with no stored plain text never match a content search.
    if (match.content)
        where << QStringLiteral("?text nie:isStoredAs ?file ; nie:plainTextContent ?content .")
              << QStringLiteral("FILTER (CONTAINS(") + folded(QStringLiteral("?content")) + QStringLiteral(", ")
                     + folded(bind(*match.content)) + QStringLiteral("))");
    if (!request.scope.isEmpty())
        where << scopeFilter(request.scope, bind);
    // DISTINCT collapses rows repeated by several matching type or text records.
    result.sparql = QStringLiteral("SELECT DISTINCT ?url ?name ?accessed WHERE {\n  ")
                    + where.join(QStringLiteral("\n  ")) + QStringLiteral("\n} LIMIT ") + QString::number(readLimit(request));
    return result;
}

// Only files with a last-access date are selected, newest first, with the URL breaking ties.
TrackerIndex::Statement TrackerIndex::recentStatement(const IndexRequest& request)
{
    Statement result;
    auto bind = binder(result);
    QStringList where{QStringLiteral("?file a nfo:FileDataObject ; nie:url ?url ; nfo:fileName ?name ; "
                                     "nfo:fileLastAccessed ?accessed .")};
    if (!request.scope.isEmpty())
        where << scopeFilter(request.scope, bind);
    result.sparql = QStringLiteral("SELECT DISTINCT ?url ?name ?accessed WHERE {\n  ")
                    + where.join(QStringLiteral("\n  ")) + QStringLiteral("\n} ORDER BY DESC(?accessed) ?url LIMIT ")
                    + QString::number(readLimit(request));
    return result;
}

IndexAnswer TrackerIndex::query(const IndexRequest& request, const CancellationToken& token)
{
    return run(statement(request), request, token);
}

IndexAnswer TrackerIndex::recentItems(const IndexRequest& request, const QDateTime& since, const CancellationToken& token)
{
    // An invalid start date is rejected before any query runs.
    if (!since.isValid())
        return IndexAnswer{.status = IndexAnswer::Status::rejected, .detail = QStringLiteral("no start date")};
    // With `after` set, run() keeps only dated items, so the sort below may dereference lastUsed.
    IndexAnswer answer = run(recentStatement(request), request, token, since);
    // Tracker orders dates written with a UTC offset apart from those written in UTC, so the
    // order is settled here.
    std::stable_sort(answer.items.begin(), answer.items.end(),
                     [](const IndexItem& a, const IndexItem& b) { return *a.lastUsed > *b.lastUsed; });
    return answer;
}

IndexAnswer TrackerIndex::run(const Statement& prepared, const IndexRequest& request, const CancellationToken& token,
                              const std::optional<QDateTime>& after)
{
    IndexAnswer answer;
    QString failure;
    // A failed connection ends the call as failed, carrying connection()'s message.
    Connection* link = connection(&failure);
    if (!link) {
        answer.status = IndexAnswer::Status::failed;
        answer.detail = failure;
        qCInfo(pelkoLog, "Tracker search failed: %s", qPrintable(failure));
        return answer;
    }
    // The cancel callback may still be running on the cancelling thread when this call returns,
    // so it holds its own reference.
    std::shared_ptr<GCancellable> cancellable(g_cancellable_new(), g_object_unref);
    // Cancelling the token cancels the GCancellable, which every Tracker call below is given.
    const int callback = token.onCancel([cancellable] { g_cancellable_cancel(cancellable.get()); });
    GError* error = nullptr;
    TrackerSparqlStatement* statement = tracker_sparql_connection_query_statement(
        link->handle, prepared.sparql.toUtf8().constData(), cancellable.get(), &error);
    // Every exit from here goes through finish. It removes the cancel callback, takes any error
    // text and releases the statement. It reports cancelled whenever the token was cancelled,
    // whatever status is passed. Any status but ok empties the items.
    auto finish = [&](IndexAnswer::Status status) {
        token.removeCallback(callback);
        if (error)
            answer.detail = takeMessage(error, "");
        if (statement)
            g_object_unref(statement);
        answer.status = token.isCancelled() ? IndexAnswer::Status::cancelled : status;
        if (answer.status != IndexAnswer::Status::ok)
            answer.items.clear();
        if (answer.status == IndexAnswer::Status::rejected || answer.status == IndexAnswer::Status::failed)
            qCInfo(pelkoLog, "Tracker search failed: %s", qPrintable(answer.detail));
        return answer;
    };
    if (!statement)
        return finish(IndexAnswer::Status::rejected);
    // The names are the ones binder gave, so ~p0 in the text receives the first value.
    for (const auto& [name, value] : prepared.parameters)
        tracker_sparql_statement_bind_string(statement, name.toUtf8().constData(), value.toUtf8().constData());
    TrackerSparqlCursor* cursor = tracker_sparql_statement_execute(statement, cancellable.get(), &error);
    if (!cursor)
        return finish(IndexAnswer::Status::failed);
    // Rows are read until cap items are kept, the token is cancelled, or the cursor ends or fails;
    // skipped rows do not count toward the cap.
    const size_t cap = size_t(std::max(1, request.cap));
    while (answer.items.size() < cap && !token.isCancelled()
           && tracker_sparql_cursor_next(cursor, cancellable.get(), &error)) {
        std::optional<QDateTime> accessed;
        // Column 2 is ?accessed, unbound when the OPTIONAL found no date; an unparsable date also
        // leaves it empty.
        if (tracker_sparql_cursor_is_bound(cursor, 2)) {
            const QDateTime date = QDateTime::fromString(
                QString::fromUtf8(tracker_sparql_cursor_get_string(cursor, 2, nullptr)), Qt::ISODateWithMs);
            if (date.isValid())
                accessed = date;
        }
        // With a start date, only items used strictly after it are kept; undated items are
        // dropped.
        if (after && (!accessed || *accessed <= *after))
            continue;
        // Column 0 is the URL. A non-local URL gives an empty path and is skipped, as is a path
        // the request's accept filter refuses.
        const QString path = QUrl(QString::fromUtf8(tracker_sparql_cursor_get_string(cursor, 0, nullptr))).toLocalFile();
        if (path.isEmpty() || (request.accept && !request.accept(path)))
            continue;
        IndexItem item{.path = path, .lastUsed = accessed};
        if (const char* name = tracker_sparql_cursor_get_string(cursor, 1, nullptr))
            item.name = QString::fromUtf8(name);
        answer.items.push_back(std::move(item));
    }
    tracker_sparql_cursor_close(cursor);
    g_object_unref(cursor);
    // An error left by the cursor means the loop stopped on failure rather than at the end.
    return finish(error ? IndexAnswer::Status::failed : IndexAnswer::Status::ok);
}

bool TrackerIndex::isRunning() const
{
    // The same session bus Tracker's connection uses, without starting the service. Without a
    // known bus address GLib would try to launch a bus, so that counts as not running.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
        && !QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus")))
        return false;
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        qCInfo(pelkoLog, "No session bus for Tracker: %s", qPrintable(takeMessage(error, "")));
        return false;
    }
    // NameHasOwner asks the bus whether the service name has an owner, without activating it, and
    // waits at most 5000 ms; a failed call counts as not running.
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
        g_variant_new("(s)", m_service.toUtf8().constData()), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, 5000,
        nullptr, &error);
    gboolean owned = FALSE;
    if (reply) {
        g_variant_get(reply, "(b)", &owned);
        g_variant_unref(reply);
    } else {
        g_clear_error(&error);
    }
    g_object_unref(bus);
    return owned != FALSE;
}

// The checks run in order: Tracker not running, folder not indexed, folder covered; only the last
// gives true.
IndexingState TrackerIndex::indexingState(const QString& folder)
{
    if (!isRunning())
        return IndexingState{false, Localization::string(QStringLiteral(
                                        "Tracker, the file index, is not running, so no file can be found."))};
    // cleanPath makes /a/b/ and /a/./b ask for the same URL as /a/b.
    if (!hasItem(QDir::cleanPath(folder)))
        return IndexingState{false, Localization::string(QStringLiteral(
                                        "Tracker does not index this folder, so no file in it can be found. Add it "
                                        "to the indexed folders in your desktop's search settings."))};
    return IndexingState{true, Localization::string(QStringLiteral(
                                   "The file index covers this folder. New files appear once Tracker has processed "
                                   "them."))};
}

// Asks whether Tracker holds a file with exactly this URL. Every failure answers false; all but a
// missing connection are logged.
bool TrackerIndex::hasItem(const QString& path)
{
    QString failure;
    Connection* link = connection(&failure);
    if (!link)
        return false;
    GError* error = nullptr;
    // No cancellable is passed, so this lookup waits until Tracker answers or fails.
    TrackerSparqlStatement* statement = tracker_sparql_connection_query_statement(
        link->handle, "ASK { ?file a nfo:FileDataObject ; nie:url ~url }", nullptr, &error);
    if (!statement) {
        qCInfo(pelkoLog, "Tracker lookup failed: %s", qPrintable(takeMessage(error, "")));
        return false;
    }
    tracker_sparql_statement_bind_string(statement, "url",
                                         QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toUtf8().constData());
    bool found = false;
    if (TrackerSparqlCursor* cursor = tracker_sparql_statement_execute(statement, nullptr, &error)) {
        if (tracker_sparql_cursor_next(cursor, nullptr, &error))
            found = tracker_sparql_cursor_get_boolean(cursor, 0);
        tracker_sparql_cursor_close(cursor);
        g_object_unref(cursor);
    }
    if (error)
        qCInfo(pelkoLog, "Tracker lookup failed: %s", qPrintable(takeMessage(error, "")));
    g_object_unref(statement);
    return found;
}

} // namespace pelko
