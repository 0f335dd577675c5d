#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace pelko {

// The user-defaults store: typed values by key. A key never written reads as absent (there are
// no registered defaults: each reader applies its own default), and a value of another type
// than asked for also reads as absent. Reads are safe from any thread (they come from an
// in-memory copy); change callbacks run on the thread that owns the store (the main thread).
//
// Stored value types: bool, integer (qint64), double, string, string list, data (bytes),
// list and dictionary (of these types).
//
// A file-backed store keeps the file as a JSON object {"version": 1, "values": {...}} whose values
// each carry their type as the one member of a small object, so that a type read back is always the
// type written:
//     {"bool": true}   {"int": "9007199254740993"}   {"double": 0.5}   {"string": "text"}
//     {"strings": ["a", "b"]}   {"data": "<base64>"}   {"list": [<value>, ...]}
//     {"dict": {"key": <value>, ...}}
// Integers are decimal strings because JSON numbers lose precision beyond 2^53; a double that is
// not finite is "nan", "inf" or "-inf". A value the store cannot read is skipped (and kept in the
// file as it is).
//
// Writes are collected for a moment and then saved atomically (a temporary file in the same
// folder, synced, renamed over the old one). Several processes may share one file: a save takes an
// flock on "<file>.lock", re-reads the file, merges in only the keys this store changed (removals
// included) and replaces it. Changes another process makes are picked up from a file watch and
// announced to observers for exactly the keys whose values changed. A file that cannot be read or
// parsed is moved aside as "<file>.corrupt-<yyyyMMdd-HHmmss>" (UTC) and logged.
class Preferences final : public QObject {
    Q_OBJECT
public:
    // An empty path keeps everything in memory (tests, and the fallback when the file cannot be
    // used). Otherwise the file is read now; a corrupt file is moved aside and the store starts empty.
    explicit Preferences(QString filePath = {}, QObject* parent = nullptr);
    ~Preferences() override;

    std::optional<bool> boolValue(const QString& key) const;
    // Integers; a double with no fraction part reads as an integer too.
    std::optional<qint64> intValue(const QString& key) const;
    // Doubles; an integer reads as a double too.
    std::optional<double> doubleValue(const QString& key) const;
    std::optional<QString> stringValue(const QString& key) const;
    std::optional<QStringList> stringListValue(const QString& key) const;
    std::optional<QByteArray> dataValue(const QString& key) const;
    std::optional<QVariantList> listValue(const QString& key) const;
    std::optional<QVariantMap> mapValue(const QString& key) const;
    // The raw stored value, invalid when absent.
    QVariant value(const QString& key) const;
    bool contains(const QString& key) const;

    void setBool(const QString& key, bool value);
    void setInt(const QString& key, qint64 value);
    void setDouble(const QString& key, double value);
    void setString(const QString& key, const QString& value);
    void setStringList(const QString& key, const QStringList& value);
    void setData(const QString& key, const QByteArray& value);
    void setList(const QString& key, const QVariantList& value);
    void setMap(const QString& key, const QVariantMap& value);
    // Any value of the stored types; an invalid QVariant removes the key.
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);

    // The whole store at once (backup and restore copy it as one domain).
    QVariantMap all() const;
    void replaceAll(const QVariantMap& values);

    // Runs `callback` after every change of `key` (by this process or, for a file-backed store,
    // by another process sharing the file). An empty key observes every change.
    int observe(const QString& key, std::function<void(const QString& key)> callback);
    void removeObserver(int token);

    // Writes pending changes now, on the owner's thread (from another thread it asks the owner's
    // thread to do so soon). The destructor flushes too.
    void flush();
    // Flushes every file-backed store that exists: the app calls it before it exits and when it
    // gets SIGTERM (from the main thread, not from the signal handler itself).
    static void flushAll();

    QString filePath() const { return m_filePath; }

private:
    class Backend;
    void changed(const QStringList& keys);

    QString m_filePath;
    mutable std::mutex m_mutex;
    QVariantMap m_values;
    std::map<int, std::pair<QString, std::shared_ptr<std::function<void(const QString&)>>>> m_observers;
    int m_nextToken = 1;
    std::unique_ptr<Backend> m_backend;
};

} // namespace pelko
