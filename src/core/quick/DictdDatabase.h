#pragma once

#include "core/quick/Dictionary.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace pelko {

// One database in the dictd format as Debian's dict-* packages install it: a ".index" file of
// tab-separated headword, offset and length (the numbers in dictd's base 64) and the entries in
// a ".dict" file or its dictzip form ".dict.dz", a gzip file whose extra field lists chunks that
// inflate on their own, so that one entry is read without unpacking what lies before it.
// Headwords match without regard to case. The index is read once, on the first lookup.
class DictdDatabase final : public Dictionary {
public:
    // `indexPath` names the ".index" file; the entries are looked for beside it.
    explicit DictdDatabase(QString indexPath);
    ~DictdDatabase() override;

    // The entries of the word joined by a blank line, none when the index lacks it or the
    // entries cannot be read.
    std::optional<QString> definition(const QString& word) const override;

    // Reads the index now (safe from any thread).
    void warmUp() const;
    bool isUsable() const;

    // dictd's base-64 number ("B/b" is 8155); none for other characters.
    static std::optional<quint64> decodeNumber(const QByteArray& digits);
    // The uncompressed bytes [offset, offset + length) of a dictzip file; none when it is not one.
    static std::optional<QByteArray> readDictzip(const QString& path, quint64 offset, quint64 length);

private:
    struct Entry {
        QByteArray key; // lower-cased UTF-8 headword
        quint64 offset = 0;
        quint64 length = 0;
    };
    void load() const;
    std::optional<QByteArray> read(quint64 offset, quint64 length) const;

    QString m_indexPath;
    QString m_dataPath;
    bool m_compressed = false;
    mutable std::once_flag m_loaded;
    mutable std::vector<Entry> m_entries; // sorted by key
};

// Every dictd database in the folders (Debian's is /usr/share/dictd), in file-name order; the
// first one that knows a word answers.
class DictdLibrary final : public Dictionary {
public:
    explicit DictdLibrary(const QStringList& folders = {QStringLiteral("/usr/share/dictd")});
    std::optional<QString> definition(const QString& word) const override;
    bool isEmpty() const { return m_databases.empty(); }
    void warmUp() const;

private:
    std::vector<std::unique_ptr<DictdDatabase>> m_databases;
};

} // namespace pelko
