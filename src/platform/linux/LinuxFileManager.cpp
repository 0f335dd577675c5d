/*
 * Asks the desktop's file manager over the session bus to show files or folders, and reports the
 * selection as unavailable. Both show calls go through call(), which turns the paths into file
 * URIs, sends the D-Bus method asynchronously and reports through the Shown callback. Early
 * refusals are queued too, so every answer arrives after the call has returned.
 */
#include "platform/linux/LinuxFileManager.h"

#include "core/util/Log.h"
#include "platform/SessionBus.h"
#include "platform/linux/DBusCall.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QUrl>

namespace pelko {

namespace {

const QString kService = QStringLiteral("org.freedesktop.FileManager1");
const QString kPath = QStringLiteral("/org/freedesktop/FileManager1");
const QString kInterface = QStringLiteral("org.freedesktop.FileManager1");

} // namespace

LinuxFileManager::LinuxFileManager(SessionBus& bus, QObject* parent) : QObject(parent), m_bus(bus) {}

QStringList LinuxFileManager::fileUris(const QStringList& paths)
{
    QStringList uris;
    for (const QString& path : paths) {
        // Relative paths are resolved against the current folder and cleaned, e.g. "a/../b c" in
        // /home/u becomes /home/u/b c, then encoded with the local file name encoding.
        const QByteArray bytes = QFile::encodeName(QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path)));
        // Every byte outside the unreserved set and "/" is escaped, so the URI is plain ASCII.
        uris << QStringLiteral("file://") + QString::fromLatin1(bytes.toPercentEncoding("/"));
    }
    return uris;
}

void LinuxFileManager::showItems(const QStringList& paths, Shown done)
{
    call(QStringLiteral("ShowItems"), paths, std::move(done));
}

void LinuxFileManager::showFolders(const QStringList& paths, Shown done)
{
    call(QStringLiteral("ShowFolders"), paths, std::move(done));
}

void LinuxFileManager::call(const QString& method, const QStringList& paths, Shown done)
{
    // settle serves the early exits; queuing done on this object keeps it from running inside
    // showItems or showFolders.
    const auto settle = [this, done](bool shown) {
        if (done)
            QMetaObject::invokeMethod(this, [done, shown] { done(shown); }, Qt::QueuedConnection);
    };
    // An empty list or an unavailable session bus reports "not shown" without sending anything.
    if (paths.isEmpty() || !m_bus.availability()) {
        settle(false);
        return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    // The second argument is the startup id, sent empty.
    message << fileUris(paths) << QString();
    callAsync(QDBusConnection::sessionBus(), message, kCallTimeoutMs, this, [done, method](const QDBusMessage& reply) {
        // Any reply that is not an error counts as shown; an unanswered call comes back as an
        // error reply after the time-out.
        const bool shown = reply.type() != QDBusMessage::ErrorMessage;
        if (!shown)
            qCInfo(pelkoLog, "The file manager did not take %s: %s", qUtf8Printable(method), qUtf8Printable(reply.errorMessage()));
        if (done)
            done(shown);
    });
}

Availability LinuxFileManager::selectionAvailability()
{
    return Availability::no(selectionUnavailableReason());
}

void LinuxFileManager::readSelection(SelectionRead done)
{
    // The unavailable answer is still queued, keeping readSelection asynchronous like the show
    // calls.
    if (done)
        QMetaObject::invokeMethod(this, [done] { done(Selection{.paths = std::nullopt, .error = selectionUnavailableReason()}); },
                                  Qt::QueuedConnection);
}

} // namespace pelko
