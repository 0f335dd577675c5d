#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace pelko {

class Preferences;

// The files parked on the file shelf, by absolute path, in the order they were added. Kept under
// the user-defaults key "fileShelf" as a list of paths, written whole after every change. Paths
// where nothing exists any more are left out when the shelf is loaded (the stored list keeps them
// until the shelf next changes); a file that goes away while the shelf shows it stays listed and
// reads as missing.
class ShelfItems final {
public:
    static inline const QString kKey = QStringLiteral("fileShelf");

    // What add() did with a drop: how many files it parked, and one message per file it refused
    // (a name that is not valid text, a file on another computer, one that no longer exists).
    // Links that are not files and files already parked are skipped without a message.
    struct AddOutcome {
        int added = 0;
        QStringList refused;
    };

    explicit ShelfItems(Preferences& prefs);

    const QStringList& paths() const { return m_paths; }
    int count() const { return int(m_paths.size()); }
    bool isEmpty() const { return m_paths.isEmpty(); }
    QList<QUrl> urls() const;
    // Whether something (a file, folder or link) is still at the path of item `index`.
    bool exists(int index) const;
    // The items that still exist, in order: what can be dragged out or shown in the file manager.
    QStringList existingPaths() const;

    AddOutcome add(const QList<QUrl>& urls);
    void clear();

    // The local path a dropped URL stands for, cleaned ("a/./b//c/" -> "a/b/c"); empty with `why`
    // set when the URL cannot be parked.
    static QString localPath(const QUrl& url, QString* why = nullptr);
    static bool somethingAt(const QString& path);

private:
    void save();

    Preferences& m_prefs;
    QStringList m_paths;
};

} // namespace pelko
