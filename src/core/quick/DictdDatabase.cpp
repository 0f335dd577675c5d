/*
 * Looks up word definitions in dictd dictionaries. Each one is an index of tab-separated lines,
 * giving a headword with a base-64 offset and length, plus a data file that is either plain or
 * dictzip-compressed. A DictdDatabase loads and sorts its index once, on the first definition or
 * warmUp call. It then answers by binary search and reads each matching span, inflating only the
 * dictzip chunks that cover it. DictdLibrary holds the usable databases found in some folders and
 * returns the first answer any of them gives.
 */
#include "core/quick/DictdDatabase.h"

#include "core/util/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include <algorithm>

namespace pelko {

namespace {

// read refuses longer entries before it opens any file.
constexpr int kMaxEntryBytes = 1 << 20;

// Little-endian 16-bit value at `at`; the caller must ensure that two bytes are there.
quint16 le16(const QByteArray& bytes, qsizetype at)
{
    return quint16(uchar(bytes.at(at))) | quint16(quint16(uchar(bytes.at(at + 1))) << 8);
}

// The chunk table of a dictzip header.
struct DictzipHeader {
    quint64 chunkLength = 0;
    // Holds one more element than there are chunks, so chunk i spans chunkStarts[i] to
    // chunkStarts[i + 1].
    std::vector<quint64> chunkStarts; // file offsets of each chunk, plus the end of the last
};

std::optional<DictzipHeader> readHeader(QFile& file)
{
    const QByteArray head = file.read(12);
    // The gzip magic bytes and compression method 8 (deflate) are required. Bytes 10 and 11 then
    // hold the length of the extra field.
    if (head.size() < 12 || uchar(head.at(0)) != 0x1f || uchar(head.at(1)) != 0x8b || head.at(2) != 8)
        return std::nullopt;
    const uchar flags = uchar(head.at(3));
    if (!(flags & 0x04))
        return std::nullopt; // no extra field: plain gzip, not random access
    const quint16 extraLength = le16(head, 10);
    const QByteArray extra = file.read(extraLength);
    if (extra.size() != extraLength)
        return std::nullopt;
    DictzipHeader header;
    std::vector<quint64> sizes;
    // Walks the extra field's subfields, each made of two id bytes, a 16-bit length and the data.
    // A subfield that runs past the end makes the whole header invalid.
    for (qsizetype at = 0; at + 4 <= extra.size();) {
        const quint16 length = le16(extra, at + 2);
        if (at + 4 + length > extra.size())
            return std::nullopt;
        if (extra.at(at) == 'R' && extra.at(at + 1) == 'A' && length >= 6) {
            const QByteArray field = extra.mid(at + 4, length);
            // The data of the "RA" subfield holds a version, then the uncompressed chunk length
            // and the chunk count, then one compressed size per chunk.
            header.chunkLength = le16(field, 2);
            const quint16 count = le16(field, 4);
            if (6 + qsizetype(count) * 2 > field.size())
                return std::nullopt;
            for (quint16 i = 0; i < count; ++i)
                sizes.push_back(le16(field, 6 + qsizetype(i) * 2));
        }
        at += 4 + length;
    }
    if (header.chunkLength == 0 || sizes.empty())
        return std::nullopt;
    auto skipText = [&file] {
        char c = 0;
        while (file.getChar(&c) && c != 0) {
        }
    };
    // The file name (0x08) and comment (0x10) are zero-terminated texts, and 0x02 adds a two-byte
    // header checksum. They are skipped in gzip's order so that pos() lands on the first chunk.
    if (flags & 0x08)
        skipText();
    if (flags & 0x10)
        skipText();
    if (flags & 0x02)
        file.read(2);
    quint64 position = quint64(file.pos());
    header.chunkStarts.push_back(position);
    for (quint64 size : sizes) {
        // Chunk starts are the running sum of the compressed sizes, counted from the first data
        // byte.
        position += size;
        header.chunkStarts.push_back(position);
    }
    return header;
}

std::optional<QByteArray> inflateChunk(const QByteArray& compressed, quint64 chunkLength)
{
    QByteArray out(qsizetype(chunkLength), Qt::Uninitialized);
    z_stream stream{};
    // Negative window bits select raw deflate with no zlib or gzip wrapper around the data.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int status = inflate(&stream, Z_SYNC_FLUSH);
    const qsizetype produced = out.size() - qsizetype(stream.avail_out);
    inflateEnd(&stream);
    // Only Z_OK, Z_STREAM_END or Z_BUF_ERROR keep the output; the bytes produced up to that point
    // are what is returned.
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
        return std::nullopt;
    out.truncate(produced);
    return out;
}

} // namespace

DictdDatabase::DictdDatabase(QString indexPath) : m_indexPath(std::move(indexPath))
{
    // For words.index the data file is looked for as words.dict.dz first, then as words.dict. With
    // neither, m_dataPath stays empty and the database is unusable.
    const QString stem = m_indexPath.endsWith(QLatin1String(".index")) ? m_indexPath.chopped(6) : m_indexPath;
    if (QFileInfo::exists(stem + QStringLiteral(".dict.dz"))) {
        m_dataPath = stem + QStringLiteral(".dict.dz");
        m_compressed = true;
    } else if (QFileInfo::exists(stem + QStringLiteral(".dict"))) {
        m_dataPath = stem + QStringLiteral(".dict");
    }
}

DictdDatabase::~DictdDatabase() = default;

bool DictdDatabase::isUsable() const
{
    return !m_dataPath.isEmpty() && QFileInfo::exists(m_indexPath);
}

std::optional<quint64> DictdDatabase::decodeNumber(const QByteArray& digits)
{
    // At most 10 digits are allowed, which is 60 bits, so the value cannot overflow quint64.
    if (digits.isEmpty() || digits.size() > 10)
        return std::nullopt;
    quint64 value = 0;
    for (char c : digits) {
        int digit = -1;
        if (c >= 'A' && c <= 'Z')
            digit = c - 'A';
        else if (c >= 'a' && c <= 'z')
            digit = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            digit = c - '0' + 52;
        else if (c == '+')
            digit = 62;
        else if (c == '/')
            digit = 63;
        if (digit < 0)
            return std::nullopt;
        // Digits are base 64 in the order A–Z, a–z, 0–9, '+', '/': "B" is 1, "BA" is 64 and "Ba"
        // is 90.
        value = value * 64 + quint64(digit);
    }
    return value;
}

void DictdDatabase::load() const
{
    // call_once makes concurrent first callers wait for a single load. A failed open still counts
    // as done, so m_entries stays empty and the load is not retried.
    std::call_once(m_loaded, [this] {
        QFile file(m_indexPath);
        if (!file.open(QIODevice::ReadOnly)) {
            qCInfo(pelkoLog, "The dictionary index %s cannot be read", qPrintable(m_indexPath));
            return;
        }
        const QByteArray all = file.readAll();
        m_entries.reserve(size_t(all.count('\n')) + 1);
        qsizetype start = 0;
        while (start < all.size()) {
            qsizetype end = all.indexOf('\n', start);
            if (end < 0)
                end = all.size();
            const QByteArrayView line(all.constData() + start, end - start);
            start = end + 1;
            const qsizetype tab1 = line.indexOf('\t');
            const qsizetype tab2 = tab1 < 0 ? -1 : line.indexOf('\t', tab1 + 1);
            // A line needs a headword and two numbers; any further tab-separated column is cut off
            // at `stop`.
            if (tab2 < 0)
                continue;
            qsizetype stop = line.indexOf('\t', tab2 + 1);
            if (stop < 0)
                stop = line.size();
            const auto offset = decodeNumber(line.sliced(tab1 + 1, tab2 - tab1 - 1).toByteArray());
            const auto length = decodeNumber(line.sliced(tab2 + 1, stop - tab2 - 1).toByteArray());
            if (!offset || !length)
                continue;
            // Headwords are lower-cased so that lookups ignore case, which matches the lowered key
            // in definition.
            m_entries.push_back({QString::fromUtf8(line.first(tab1)).toLower().toUtf8(), *offset, *length});
        }
        // stable_sort keeps the file order among equal headwords, so their definitions are joined
        // in that order.
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const Entry& a, const Entry& b) { return a.key < b.key; });
    });
}

void DictdDatabase::warmUp() const
{
    load();
}

std::optional<QByteArray> DictdDatabase::readDictzip(const QString& path, quint64 offset, quint64 length)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<DictzipHeader> header = readHeader(file);
    if (!header)
        return std::nullopt;
    QByteArray out;
    const quint64 chunks = quint64(header->chunkStarts.size() - 1);
    // Starts at the chunk that holds `offset` and stops once `length` bytes are gathered or the
    // chunks run out. For example, with chunks of 58,315 bytes, offset 60,000 starts in chunk 1 at
    // byte 1,685.
    for (quint64 chunk = offset / header->chunkLength; out.size() < qsizetype(length) && chunk < chunks; ++chunk) {
        const quint64 begin = header->chunkStarts[chunk];
        const quint64 end = header->chunkStarts[chunk + 1];
        if (!file.seek(qint64(begin)))
            return std::nullopt;
        const std::optional<QByteArray> plain = inflateChunk(file.read(qint64(end - begin)), header->chunkLength);
        if (!plain)
            return std::nullopt;
        // Only the first chunk is entered part-way; every later chunk contributes from its start.
        const quint64 skip = chunk == offset / header->chunkLength ? offset % header->chunkLength : 0;
        if (skip > quint64(plain->size()))
            return std::nullopt;
        out += plain->mid(qsizetype(skip), qsizetype(length) - out.size());
    }
    // A span that reaches past the last chunk gives a short result and therefore nullopt.
    if (out.size() != qsizetype(length))
        return std::nullopt;
    return out;
}

std::optional<QByteArray> DictdDatabase::read(quint64 offset, quint64 length) const
{
    // length must be between 1 and kMaxEntryBytes.
    if (length == 0 || length > kMaxEntryBytes)
        return std::nullopt;
    if (m_compressed)
        return readDictzip(m_dataPath, offset, length);
    QFile file(m_dataPath);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(qint64(offset)))
        return std::nullopt;
    QByteArray bytes = file.read(qint64(length));
    if (bytes.size() != qsizetype(length))
        return std::nullopt;
    return bytes;
}

std::optional<QString> DictdDatabase::definition(const QString& word) const
{
    if (word.isEmpty() || m_dataPath.isEmpty())
        return std::nullopt;
    load();
    const QByteArray key = word.toLower().toUtf8();
    // After the sort, all entries with the same lowered key form one contiguous range.
    auto range = std::equal_range(m_entries.begin(), m_entries.end(), Entry{key, 0, 0},
                                  [](const Entry& a, const Entry& b) { return a.key < b.key; });
    QStringList texts;
    for (auto it = range.first; it != range.second; ++it)
        if (std::optional<QByteArray> bytes = read(it->offset, it->length))
            texts.append(QString::fromUtf8(*bytes).trimmed());
    if (texts.isEmpty())
        return std::nullopt;
    return texts.join(QStringLiteral("\n\n"));
}

DictdLibrary::DictdLibrary(const QStringList& folders)
{
    for (const QString& folder : folders) {
        // Each folder's *.index files are taken in name order, and folders in the given order;
        // that order decides which dictionary answers first.
        const QStringList indexes = QDir(folder).entryList({QStringLiteral("*.index")}, QDir::Files, QDir::Name);
        for (const QString& name : indexes) {
            auto database = std::make_unique<DictdDatabase>(QDir(folder).filePath(name));
            if (database->isUsable())
                m_databases.push_back(std::move(database));
        }
    }
}

std::optional<QString> DictdLibrary::definition(const QString& word) const
{
    for (const auto& database : m_databases)
        if (std::optional<QString> text = database->definition(word))
            return text;
    return std::nullopt;
}

void DictdLibrary::warmUp() const
{
    // Loads every index now, so a later first lookup does not have to wait for it.
    for (const auto& database : m_databases)
        database->warmUp();
}

} // namespace pelko
