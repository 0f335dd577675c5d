#include "gui/PngThumbnail.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

namespace pelko {
namespace {

TEST(PngThumbnail, ScalesTheLongerSideDownToTheLimit)
{
    struct Case {
        QSize source;
        int maxDimension;
        QSize expected;
    };
    const Case cases[] = {
        {{4000, 1000}, 128, {128, 32}},
        {{100, 50}, 128, {100, 50}},   // never enlarged
        {{1000, 1}, 128, {128, 1}},    // a side never shrinks to nothing
        {{1, 1000}, 128, {1, 128}},
        {{3000, 2000}, 2048, {2048, 1365}},
        {{300, 100}, 128, {128, 43}},  // 42.67 rounds up
        {{256, 3}, 128, {128, 2}},     // 1.5 rounds away from zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source.width() << "x" << c.source.height());
        QImage image(c.source, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const std::optional<QByteArray> png = pngThumbnail(image, c.maxDimension);
        ASSERT_TRUE(png);
        ASSERT_TRUE(png->startsWith("\x89PNG"));
        const QImage decoded = QImage::fromData(*png, "PNG");
        EXPECT_EQ(decoded.size(), c.expected);
        EXPECT_EQ(decoded.pixelColor(0, 0), QColor(Qt::darkCyan));
    }
}

TEST(PngThumbnail, KeepsTransparencyAndRefusesEmptyImages)
{
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 20; ++y) {
        for (int x = 20; x < 40; ++x)
            image.setPixelColor(x, y, Qt::red);
    }
    const std::optional<QByteArray> png = pngThumbnail(image, 10);
    ASSERT_TRUE(png);
    const QImage decoded = QImage::fromData(*png, "PNG");
    ASSERT_EQ(decoded.size(), QSize(10, 5));
    EXPECT_EQ(decoded.pixelColor(0, 2).alpha(), 0);
    EXPECT_EQ(decoded.pixelColor(9, 2), QColor(Qt::red));

    EXPECT_FALSE(pngThumbnail(QImage(), 128));
    EXPECT_FALSE(pngThumbnail(QImage(0, 10, QImage::Format_ARGB32), 128));
}

} // namespace
} // namespace pelko
