#pragma once

#include "platform/FileManager.h"

#include <QObject>

namespace pelko {

class SessionBus;

// The file manager through the freedesktop interface org.freedesktop.FileManager1 at
// /org/freedesktop/FileManager1 (ShowItems and ShowFolders, each taking file URIs and a startup
// id). Calls are asynchronous, so a file manager that is slow to start never blocks the palette;
// a missing service, a refused call or no answer within the time-out reports "not shown".
//
// No file manager on Linux publishes its current selection through a common interface, so the
// selection is unavailable here.
class LinuxFileManager final : public QObject, public FileManager {
    Q_OBJECT
public:
    static constexpr int kCallTimeoutMs = 5000;

    explicit LinuxFileManager(SessionBus& bus, QObject* parent = nullptr);

    void showItems(const QStringList& paths, Shown done) override;
    void showFolders(const QStringList& paths, Shown done) override;
    Availability selectionAvailability() override;
    void readSelection(SelectionRead done) override;

    // The URIs the call carries: absolute file URIs with every byte that is not plain ASCII
    // percent-encoded, so that any name (spaces, quotes, newlines, bytes that are not UTF-8)
    // reaches the file manager as it is on disk.
    static QStringList fileUris(const QStringList& paths);

private:
    void call(const QString& method, const QStringList& paths, Shown done);

    SessionBus& m_bus;
};

} // namespace pelko
