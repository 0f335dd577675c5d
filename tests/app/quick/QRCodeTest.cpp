// QR images checked by reading them back with zbar's image scanner.
#include "app/Quick/QRCode.h"

#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

using namespace pelko;

namespace {

// The text zbarimg reads from the image, or none when it finds no code.
std::optional<QString> decode(const QImage& image)
{
    const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbar.isEmpty())
        return std::nullopt;
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("code.png"));
    if (!image.save(path, "PNG"))
        return std::nullopt;
    QProcess process;
    process.start(zbar, {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return std::nullopt;
    QByteArray out = process.readAllStandardOutput();
    if (out.endsWith('\n'))
        out.chop(1);
    return QString::fromUtf8(out);
}

bool zbarPresent()
{
    return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty();
}

TEST(QRCodeImage, ReadsBackAsTheText)
{
    PELKO_REQUIRE(zbarPresent(), QStringLiteral("zbarimg (zbar-tools) is not installed"));
    const QString nonAscii = QString::fromUtf8("Grüße aus Skopje — Здраво 👋");
    for (const QString& text : {QStringLiteral("hello"), QStringLiteral("https://pelko.io/a?b=c&d=e"), nonAscii,
                                QString(2000, u'x')}) {
        const std::optional<QImage> image = QRCode::image(text, 512);
        ASSERT_TRUE(image) << text.left(40).toStdString();
        EXPECT_EQ(decode(*image), text) << text.left(40).toStdString();
    }
}

TEST(QRCodeImage, WholePixelModulesInsideAWhiteQuietZone)
{
    // "hello" at level M is a version 1 code: 21 modules, 29 with the quiet zone.
    struct Case {
        double size;
        int scale;
    };
    for (const Case c : {Case{512, 17}, Case{64, 2}, Case{4096, 141}, Case{100, 3}}) {
        const std::optional<QImage> image = QRCode::image(QStringLiteral("hello"), c.size);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width(), 29 * c.scale) << c.size;
        EXPECT_EQ(image->height(), 29 * c.scale) << c.size;
        EXPECT_LE(image->width(), int(c.size));
        const int quiet = 4 * c.scale;
        for (int y = 0; y < image->height(); ++y) {
            for (int x = 0; x < image->width(); ++x) {
                if (x < quiet || y < quiet || x >= image->width() - quiet || y >= image->height() - quiet) {
                    ASSERT_EQ(qGray(image->pixel(x, y)), 255) << x << "," << y;
                }
            }
        }
        // The finder pattern's corner module is black and fills a whole scale-sized square.
        for (int dy = 0; dy < c.scale; ++dy)
            for (int dx = 0; dx < c.scale; ++dx)
                ASSERT_EQ(qGray(image->pixel(quiet + dx, quiet + dy)), 0);
        // Every pixel is pure black or pure white.
        for (int y = 0; y < image->height(); y += 3)
            for (int x = 0; x < image->width(); x += 3)
                ASSERT_TRUE(qGray(image->pixel(x, y)) == 0 || qGray(image->pixel(x, y)) == 255);
    }
}

TEST(QRCodeImage, RefusesInputOutOfBounds)
{
    EXPECT_FALSE(QRCode::image(QString(), 512));
    EXPECT_TRUE(QRCode::image(QString(2000, u'a'), 512));
    EXPECT_FALSE(QRCode::image(QString(2001, u'a'), 512));
    // "é" is two UTF-8 bytes: 1000 of them are 2000 bytes, one more ASCII letter is too many.
    EXPECT_TRUE(QRCode::image(QString(1000, QChar(0xE9)), 512));
    EXPECT_FALSE(QRCode::image(QString(1000, QChar(0xE9)) + u'a', 512));
    EXPECT_FALSE(QRCode::image(QStringLiteral("x"), 63));
    EXPECT_FALSE(QRCode::image(QStringLiteral("x"), 4097));
    EXPECT_TRUE(QRCode::image(QStringLiteral("x"), 64));
    EXPECT_TRUE(QRCode::image(QStringLiteral("x"), 4096));
    EXPECT_FALSE(QRCode::image(QStringLiteral("x"), std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(QRCode::image(QStringLiteral("x"), std::numeric_limits<double>::infinity()));
}

} // namespace
