// The dictd reader over databases the test writes: plain ".dict" files and dictzip files made
// here with zlib in small chunks, so that entries straddle chunk boundaries.
#include "core/quick/DictdDatabase.h"

#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QFile>

#include <zlib.h>

using namespace pelko;

namespace {

// Encodes a number in the index's base-64 digits, most significant first. For 8155 = 127*64 + 27
// and 127 = 1*64 + 63, the digits 1, 63, 27 give "B/b"; zero gives "A" because the loop runs once.
QByteArray number(quint64 value)
{
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray out;
    do {
        out.prepend(digits[value % 64]);
        value /= 64;
    } while (value);
    return out;
}

// Appends a 16-bit value low byte first.
void le16(QByteArray& out, quint16 value)
{
    out.append(char(value & 0xff));
    out.append(char(value >> 8));
}

// A dictzip file: gzip with an "RA" extra field listing chunks, each deflated with a full flush.
QByteArray dictzip(const QByteArray& plain, int chunkLength)
{
    std::vector<QByteArray> chunks;
    z_stream stream{};
    // Raw deflate at level 9: the negative window bits leave out the zlib header and trailer.
    deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    for (qsizetype at = 0; at < plain.size(); at += chunkLength) {
        const QByteArray piece = plain.mid(at, chunkLength);
        // deflateBound plus a margin sizes each output so one deflate call holds the whole chunk.
        QByteArray out(int(deflateBound(&stream, uLong(piece.size()))) + 64, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.constData()));
        stream.avail_in = uInt(piece.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = uInt(out.size());
        // A full flush after each chunk lets every chunk be inflated on its own; the last chunk
        // finishes the stream.
        deflate(&stream, at + chunkLength >= plain.size() ? Z_FINISH : Z_FULL_FLUSH);
        out.truncate(out.size() - qsizetype(stream.avail_out));
        chunks.push_back(out);
    }
    deflateEnd(&stream);

    // The chunk table holds a leading 1, the chunk length, the chunk count and then each
    // compressed chunk's size, all as 16-bit little-endian values. chunkLength and every
    // compressed size must therefore stay below 65536; 7, 16, 64 and 4096 do here.
    QByteArray field;
    le16(field, 1);
    le16(field, quint16(chunkLength));
    le16(field, quint16(chunks.size()));
    for (const QByteArray& chunk : chunks)
        le16(field, quint16(chunk.size()));
    // The extra subfield is its "RA" id, its own length, then the table.
    QByteArray extra = "RA";
    le16(extra, quint16(field.size()));
    extra += field;

    // gzip header: magic, deflate method, flags, four zero bytes of modification time and two
    // one-byte fields. After it come the extra field's length and contents and the zero-terminated
    // name that the 0x08 flag announces.
    QByteArray file;
    file += char(0x1f);
    file += char(0x8b);
    file += char(8);
    file += char(0x04 | 0x08); // extra field and a file name
    file += QByteArray(4, '\0');
    file += char(2);
    file += char(3);
    le16(file, quint16(extra.size()));
    file += extra;
    file += "words.dict";
    file += '\0';
    for (const QByteArray& chunk : chunks)
        file += chunk;
    // gzip trailer: the CRC-32 of the uncompressed data, then its size, each as four little-endian
    // bytes.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(plain.constData()), uInt(plain.size()));
    for (int i = 0; i < 4; ++i)
        file += char((crc >> (8 * i)) & 0xff);
    for (int i = 0; i < 4; ++i)
        file += char((quint64(plain.size()) >> (8 * i)) & 0xff);
    return file;
}

// A temp folder and the path of the index written into it.
struct Database {
    test::TempDir dir;
    QString index;
};

// Writes the entries (headword, text) with their index; `chunk` 0 writes a plain ".dict".
void write(Database& db, const std::vector<std::pair<QString, QString>>& entries, int chunk)
{
    QByteArray data;
    QByteArray index;
    // Each index line is headword, offset and length, tab-separated, with the numbers in base-64;
    // offsets count UTF-8 bytes, so the dash in the Gamut text takes more than one.
    for (const auto& [word, text] : entries) {
        const QByteArray bytes = text.toUtf8();
        index += word.toUtf8() + '\t' + number(quint64(data.size())) + '\t' + number(quint64(bytes.size())) + '\n';
        data += bytes;
    }
    db.index = db.dir.file("words.index");
    test::writeFile(db.index, index);
    if (chunk == 0)
        test::writeFile(db.dir.file("words.dict"), data);
    else
        test::writeFile(db.dir.file("words.dict.dz"), dictzip(data, chunk));
}

const std::vector<std::pair<QString, QString>> kEntries{
    {"00-database-short", "A test dictionary\n"},
    {"Apple", "Apple \\Ap\"ple\\, n.\n   1. The fleshy pome of a tree.\n"},
    {"apple", "apple, n. A second sense, spread over\n   two lines.\n"},
    {"Gamut", QString::fromUtf8("Gamut \\Gam\"ut\\, n. The whole range — of notes or colours.\n")},
    {"Zebra", QString(300, u'z') + "\n"},
};

TEST(DictdDatabase, DecodesTheIndexNumbers)
{
    EXPECT_EQ(DictdDatabase::decodeNumber("A"), 0u);
    EXPECT_EQ(DictdDatabase::decodeNumber("B/b"), 8155u);
    EXPECT_EQ(DictdDatabase::decodeNumber("5I"), 57u * 64 + 8);
    EXPECT_EQ(DictdDatabase::decodeNumber("+8"), 62u * 64 + 60);
    // An empty string or a character outside the digit alphabet gives no number.
    EXPECT_FALSE(DictdDatabase::decodeNumber(""));
    EXPECT_FALSE(DictdDatabase::decodeNumber("A-B"));
}

TEST(DictdDatabase, FindsEntriesWithoutRegardToCase)
{
    // 0 writes a plain file, 7 and 64 put entries across chunk boundaries, and 4096 holds all of
    // this data in a single chunk.
    for (const int chunk : {0, 7, 64, 4096}) {
        Database db;
        write(db, kEntries, chunk);
        DictdDatabase dictionary(db.index);
        ASSERT_TRUE(dictionary.isUsable()) << chunk;
        const std::optional<QString> apple = dictionary.definition("APPLE");
        ASSERT_TRUE(apple) << chunk;
        // Both headwords that match APPLE without regard to case come back, each trimmed, joined
        // by a blank line in index order.
        EXPECT_EQ(*apple, kEntries[1].second.trimmed() + "\n\n" + kEntries[2].second.trimmed()) << chunk;
        EXPECT_EQ(dictionary.definition("gamut"), kEntries[3].second.trimmed()) << chunk;
        EXPECT_EQ(dictionary.definition("zebra"), kEntries[4].second.trimmed()) << chunk;
        EXPECT_FALSE(dictionary.definition("pear")) << chunk;
        EXPECT_FALSE(dictionary.definition("")) << chunk;
    }
}

TEST(DictdDatabase, DamagedDataGivesNoEntry)
{
    Database db;
    write(db, kEntries, 16);
    QByteArray bytes = test::readFile(db.dir.file("words.dict.dz"));
    // Cutting the compressed file in half removes the chunks that hold the Zebra text, the last
    // entry.
    bytes.truncate(bytes.size() / 2);
    test::writeFile(db.dir.file("words.dict.dz"), bytes);
    DictdDatabase dictionary(db.index);
    EXPECT_FALSE(dictionary.definition("zebra"));

    // A plain gzip file (no chunk table) is no dictzip file.
    test::writeFile(db.dir.file("words.dict.dz"), QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03", 10));
    // These ten bytes set no extra-field flag, so there is no chunk table and the read gives
    // nothing.
    EXPECT_FALSE(DictdDatabase::readDictzip(db.dir.file("words.dict.dz"), 0, 4));
}

TEST(DictdDatabase, LibraryWithoutDatabasesIsEmpty)
{
    test::TempDir empty;
    // One folder that exists but is empty and one that does not exist; neither yields a database.
    DictdLibrary library({empty.path(), "/nonexistent/dictd"});
    EXPECT_TRUE(library.isEmpty());
    EXPECT_FALSE(library.definition("apple"));
}

TEST(DictdDatabase, ReadsTheInstalledCollaborativeDictionary)
{
    // Depends on a dictionary installed on the machine; PELKO_REQUIRE checks for its index first.
    PELKO_REQUIRE(QFile::exists("/usr/share/dictd/gcide.index"), QStringLiteral("dict-gcide is not installed"));
    DictdLibrary library;
    const std::optional<QString> apple = library.definition("apple");
    ASSERT_TRUE(apple);
    EXPECT_TRUE(apple->contains("fruit", Qt::CaseInsensitive));
    EXPECT_FALSE(library.definition("zzyzxqq"));
}

} // namespace
