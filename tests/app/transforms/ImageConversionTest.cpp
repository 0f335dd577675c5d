/*
 * Tests ImageConversion's two entry points: isImage, which decides by the file name, and convert,
 * which writes a converted copy beside the source through a FileOperations object. Each test
 * builds its files in a TempDir, mostly from a 4 by 2 half-transparent picture, and passes a
 * FaultyFiles wrapper around the real file operations. Results come back as a PathOrError, read
 * through ok(), path and error. Tests also compare the folder's entries before and after a call,
 * so a failed conversion must leave nothing behind and a successful one must add exactly one file.
 */
#include "app/Files/ImageConversion.h"

#include "TransformFixture.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace pelko {
namespace {

using test::entries;
using test::FaultyFiles;
using test::readFile;
using test::TempDir;
using test::writeFile;

// 4 by 2 pixels: the left half opaque red, the right half fully transparent.
QImage halfTransparent()
{
    // ARGB32 keeps an alpha channel, so the transparent half survives a PNG save and the JPEG test
    // has something to flatten.
    QImage image(4, 2, QImage::Format_ARGB32);
    // Everything starts transparent, and the loop then paints only columns 0 and 1 red, which
    // leaves columns 2 and 3 transparent.
    image.fill(Qt::transparent);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            image.setPixelColor(x, y, Qt::red);
    return image;
}

void writeImage(const QString& path, const char* format)
{
    // ASSERT_TRUE in a void helper marks the test failed but returns only from this helper, so the
    // caller keeps running.
    ASSERT_TRUE(halfTransparent().save(path, format));
}

// The decision rests on the extension alone, in any letter case. ".png" is a bare hidden name with
// no extension, and a folder called folder.png still counts because the disk is never asked.
TEST(ImageConversion, ImageIsToldByTheNameAlone)
{
    struct Case {
        const char* name;
        bool image;
    };
    const std::vector<Case> cases = {
        {"a.png", true}, {"A.JPEG", true}, {"b.jpg", true}, {"c.tiff", true}, {"d.gif", true},
        {"e.heic", true}, {"f.txt", false}, {"g.pdf", false}, {"noextension", false}, {".png", false},
    };
    // The "/x/" prefix names no real place, which shows the answer needs no file.
    for (const Case& c : cases)
        EXPECT_EQ(ImageConversion::isImage(QStringLiteral("/x/") + QString::fromUtf8(c.name)), c.image) << c.name;

    TempDir dir;
    QDir().mkpath(dir.file("folder.png"));
    EXPECT_TRUE(ImageConversion::isImage(dir.file("folder.png")));
}

// The key "jpeg" gives the extension ".jpg", and a taken name counts up from -2. Converting png to
// png gives "-2" because the source holds the plain name. "wrong extension.jpg" holds PNG bytes,
// so it is read by its content and still gets a ".png" copy.
TEST(ImageConversion, WritesACopyBesideTheOriginalUnderAFreeName)
{
    struct Case {
        QString source;
        const char* sourceFormat;
        QString key;
        QStringList existing;
        QString expected;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("a.png"), "png", QStringLiteral("jpeg"), {}, QStringLiteral("a.jpg")},
        {QStringLiteral("a.png"), "png", QStringLiteral("jpeg"), {QStringLiteral("a.jpg"), QStringLiteral("a-2.jpg")}, QStringLiteral("a-3.jpg")},
        {QStringLiteral("photo.jpg"), "jpeg", QStringLiteral("png"), {}, QStringLiteral("photo.png")},
        {QStringLiteral("-dash 'quote' \"double\".png"), "png", QStringLiteral("jpeg"), {}, QStringLiteral("-dash 'quote' \"double\".jpg")},
        {QStringLiteral("new\nline.png"), "png", QStringLiteral("png"), {}, QStringLiteral("new\nline-2.png")},
        {QStringLiteral("wrong extension.jpg"), "png", QStringLiteral("png"), {}, QStringLiteral("wrong extension.png")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        TempDir dir;
        writeImage(dir.file(c.source), c.sourceFormat);
        for (const QString& name : c.existing)
            writeFile(dir.file(name), "taken");
        const QByteArray original = readFile(dir.file(c.source));
        FaultyFiles files;

        // convert gets the source path and the format key, and returns the new path or an error.
        const PathOrError converted = ImageConversion::convert(files, dir.file(c.source), c.key);
        ASSERT_TRUE(converted.ok()) << converted.error->toStdString();
        EXPECT_EQ(converted.path, dir.file(c.expected));
        // The source's bytes must be unchanged, and the names listed as taken must keep their
        // contents.
        EXPECT_EQ(readFile(dir.file(c.source)), original);
        for (const QString& name : c.existing)
            EXPECT_EQ(readFile(dir.file(name)), "taken");
        QImageReader reader(converted.path);
        // QImageReader detects the format from the bytes, so this checks what was really written,
        // not the extension.
        EXPECT_EQ(reader.format(), c.key.toLatin1());
        EXPECT_EQ(reader.read().size(), QSize(4, 2));
        // The source, each taken name and exactly one new file: no temporary file is left over.
        EXPECT_EQ(entries(dir.path()).size(), 1 + c.existing.size() + 1);
    }
}

// JPEG has no alpha. Transparent pixel (3,0) must come out near white (gray above 230), and red
// pixel (0,0) must stay clearly red, with room for lossy compression.
TEST(ImageConversion, JpegPutsTransparencyOnWhite)
{
    TempDir dir;
    writeImage(dir.file("a.png"), "png");
    FaultyFiles files;
    const PathOrError converted = ImageConversion::convert(files, dir.file("a.png"), QStringLiteral("jpeg"));
    ASSERT_TRUE(converted.ok());
    const QImage image(converted.path);
    EXPECT_GT(qGray(image.pixel(3, 0)), 230);
    EXPECT_GT(qRed(image.pixel(0, 0)), 200);
    EXPECT_LT(qGreen(image.pixel(0, 0)), 60);
}

TEST(ImageConversion, BadInputGivesAMessageAndLeavesNoFile)
{
    struct Case {
        const char* name;
        std::function<void(const QString& path)> make;
        QString key;
        // Cases the decoder cannot read share one exact message, while a missing source or a
        // folder only needs some message.
        QString message; // empty: any message
    };
    const QString unreadable = QStringLiteral("No image was written. The image may be in a format this system cannot read.");
    const std::vector<Case> cases = {
        {"garbage.png", [](const QString& path) { writeFile(path, QByteArray(2048, '\x07')); }, QStringLiteral("jpeg"), unreadable},
        {"empty.png", [](const QString& path) { writeFile(path, QByteArray()); }, QStringLiteral("jpeg"), unreadable},
        {"cut.png", [](const QString& path) {
             writeImage(path, "png");
             // Only the first 30 bytes are kept, so the PNG header is there but the image data is
             // cut off.
             writeFile(path, readFile(path).left(30));
         }, QStringLiteral("jpeg"), unreadable},
        {"missing.png", [](const QString&) {}, QStringLiteral("jpeg"), QString()},
        {"folder.png", [](const QString& path) { QDir().mkpath(path); }, QStringLiteral("jpeg"), QString()},
        {"fine.png", [](const QString& path) { writeImage(path, "png"); }, QStringLiteral("bmp"),
         QStringLiteral("This system cannot write that image format.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const QString path = dir.file(QString::fromUtf8(c.name));
        c.make(path);
        const QStringList before = entries(dir.path());
        FaultyFiles files;
        const PathOrError converted = ImageConversion::convert(files, path, c.key);
        ASSERT_FALSE(converted.ok());
        if (!c.message.isEmpty()) {
            EXPECT_EQ(*converted.error, c.message);
        }
        // This runs even when no exact text is expected, so an empty error string still fails the
        // case.
        EXPECT_FALSE(converted.error->isEmpty());
        // The listing must equal the one taken before the call: no partial output or temporary
        // file may stay behind.
        EXPECT_EQ(entries(dir.path()), before);
    }
}

TEST(ImageConversion, AFolderThatCannotBeWrittenOrANameThatIsNotUtf8IsReported)
{
    TempDir dir;
    writeImage(dir.file("a.png"), "png");
    // Write permission is removed from the folder. The probe checks whether writing is still
    // possible (it is for root), and if so the message check is skipped.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    FaultyFiles files;
    if (!QFile(dir.file("probe")).open(QIODevice::WriteOnly)) {
        EXPECT_EQ(ImageConversion::convert(files, dir.file("a.png"), QStringLiteral("jpeg")).error,
                  QStringLiteral("The converted image could not be written."));
    }
    // Write permission is restored and the probe removed so that TempDir can clean up, and the
    // folder must again hold only the source.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::remove(dir.file("probe"));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("a.png")});

    // A name with a byte that is not UTF-8 reaches the app already decoded with a replacement
    // character, which names no file: a message, not a crash.
    TempDir raw;
    // The name is built as raw bytes and created with POSIX open, so Qt's name decoding plays no
    // part in making the file.
    const QByteArray bytes = QFile::encodeName(raw.path()) + "/bad\xff.png";
    const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    // Per the comment above, the decoded name no longer matches the file on disk. convert must
    // fail, keep the original, and write no ".jpg" under the raw name.
    const PathOrError converted = ImageConversion::convert(files, QFile::decodeName(bytes), QStringLiteral("jpeg"));
    EXPECT_FALSE(converted.ok());
    EXPECT_EQ(::access(bytes.constData(), F_OK), 0);
    EXPECT_NE(::access((QFile::encodeName(raw.path()) + "/bad\xff.jpg").constData(), F_OK), 0);
}

} // namespace
} // namespace pelko
