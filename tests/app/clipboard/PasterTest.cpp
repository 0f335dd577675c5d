// The paster: the label of every paste action, history entries and images put back on the
// clipboard (and the clipboard left alone when that cannot be done), and the second half of a
// paste, which types only when no password is being typed elsewhere.
#include "app/App/FirstHabitReporter.h"
#include "app/Clipboard/Paster.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeSecureInput.h"
#include "support/ImageMagick.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QUrl>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Appends every habit the paster reports, in order, so a test can compare the full sequence.
struct RecordedHabits final : FirstHabitReporter {
    void record(FirstHabit habit) override { habits.push_back(habit); }
    std::vector<FirstHabit> habits;
};

// The lambdas read the fixture's fields each time they are called, so a test can change pasteable
// or destination after construction and the paster sees it. The side-effect callbacks append to
// calls, which gives an ordered trace of type, hide and toast.
struct PasterFixture {
    FakeClipboard clipboard;
    FakeSecureInput secure;
    RecordedHabits habits;
    test::TempDir images;
    bool pasteable = true;
    std::optional<QString> destination;
    QStringList calls;
    // Declared last because its Context takes references to the fakes and captures this, and
    // members are built in declaration order.
    Paster paster{Paster::Context{.clipboard = clipboard,
                                  .imagesFolder = images.path(),
                                  .canPaste = [this] { return pasteable; },
                                  .destinationName = [this] { return destination; },
                                  .typePaste = [this] { calls << "type"; },
                                  .hidePalette = [this] { calls << "hide"; },
                                  .toast = [this](const QString& message) { calls << "toast " + message; },
                                  .secureInput = &secure,
                                  .habits = &habits}};
};

// The same bytes are written to A.png, so the image case can compare the clipboard's image/png
// data byte for byte with the file.
QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(Paster, TheLabelNamesThePreviousAppWhenItCanPaste)
{
    struct Case {
        bool canPaste;
        std::optional<QString> destination;
        const char* label;
    };
    // A true canPaste with a name gives the named label, while a null or an empty name both give
    // plain "Paste". A false canPaste gives "Copy" whatever the name.
    const Case cases[] = {
        {true, QStringLiteral("Text Editor"), "Paste into Text Editor"},
        {true, std::nullopt, "Paste"},
        {true, QString(), "Paste"},
        {false, QStringLiteral("Text Editor"), "Copy"}, // no X11 session, or no app in front
    };
    for (const Case& c : cases) {
        PasterFixture f;
        f.pasteable = c.canPaste;
        f.destination = c.destination;
        EXPECT_EQ(f.paster.primaryLabel(), QString::fromUtf8(c.label));
        // The static label must agree with primaryLabel for the same inputs.
        EXPECT_EQ(Paster::label(c.canPaste, c.destination), QString::fromUtf8(c.label));
    }
}

TEST(Paster, FinishTypesThePasteOnlyWithoutSecureInput)
{
    PasterFixture f;
    f.paster.finish();
    EXPECT_EQ(f.calls, QStringList{"type"});
    f.secure.on = true;
    f.paster.finish();
    // calls builds up across both finish calls, so the first "type" stays. With secure input on,
    // no "type" follows, only the hide and the toast.
    EXPECT_EQ(f.calls, (QStringList{"type", "hide", "toast Copied — press Ctrl+V to paste"}));
    // The habit is recorded on both calls, whether the paste was typed or not.
    EXPECT_EQ(f.habits.habits, (std::vector<FirstHabit>{FirstHabit::clipboard, FirstHabit::clipboard}));
}

TEST(Paster, WritesEachKindOfEntryAndLeavesTheClipboardAloneWhenItCannot)
{
    PasterFixture f;
    // Both files start out empty in the images folder.
    const QString kept = f.images.file(QStringLiteral("kept.txt"));
    const QString gone = f.images.file(QStringLiteral("gone.txt"));
    QFile(kept).open(QIODevice::WriteOnly);
    QFile(gone).open(QIODevice::WriteOnly);
    QFile png(f.images.file(QStringLiteral("A.png")));
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QByteArray pngBytes = pngOf(picture);
    png.write(pngBytes);
    png.close();
    // Builds a JSON array of path strings with each '/' written as "\/". The first element has no
    // comma, which is detected because json still holds only "[". For example, {"/t/a"} becomes
    // ["\/t\/a"].
    const auto files = [](const QStringList& paths) {
        QString json = QStringLiteral("[");
        for (const QString& path : paths)
            json += (json.size() > 1 ? QStringLiteral(",\"") : QStringLiteral("\"")) + QString(path).replace(QLatin1Char('/'), QStringLiteral("\\/")) + QLatin1Char('"');
        return json + QLatin1Char(']');
    };
    // gone is deleted after being created, so the "a deleted file" case names a path that no
    // longer exists.
    ASSERT_TRUE(QFile::remove(gone));

    using Kind = ClipboardEntry::Kind;
    struct Case {
        const char* name;
        Kind kind;
        QString content;
        bool written;
        QStringList types = {};
    };
    const Case cases[] = {
        {"text", Kind::text, QStringLiteral("hello"), true, {kPlainTextMime}},
        {"image", Kind::image, QStringLiteral("A.png"), true, {QStringLiteral("image/png"), QStringLiteral("image/tiff")}},
        {"files", Kind::files, files({kept}), true, {QStringLiteral("text/uri-list"), QStringLiteral("x-special/gnome-copied-files")}},
        {"a deleted file", Kind::files, files({kept, gone}), false},
        {"a missing image", Kind::image, QStringLiteral("B.png"), false},
        {"a name outside the folder", Kind::image, QStringLiteral("../A.png"), false},
        {"not a list", Kind::files, QStringLiteral("{}"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A known text is put back before each case so that a refused write can be checked to
        // leave it exactly as it was.
        f.clipboard.setText(QStringLiteral("what the user had"));
        const size_t before = f.clipboard.copies().size();
        EXPECT_EQ(f.paster.write(ClipboardEntry{.kind = c.kind, .content = c.content}), c.written);
        if (!c.written) {
            EXPECT_EQ(f.clipboard.copies().size(), before);
            EXPECT_EQ(f.clipboard.text(), QStringLiteral("what the user had"));
            continue;
        }
        const ClipboardData& data = f.clipboard.copies().back();
        QStringList types;
        for (const auto& [type, bytes] : data)
            types << type;
        QStringList expected = c.types;
        // Types are collected in the data's own iteration order and compared with a sorted list,
        // so this check relies on that order being sorted.
        expected.sort();
        EXPECT_EQ(types, expected);
        if (c.kind == Kind::image) {
            EXPECT_EQ(data.at(QStringLiteral("image/png")), pngBytes);
        }
        if (c.kind == Kind::files) {
            // Only kept appears. The uri-list ends in CRLF, while the GNOME form is "copy\n" and
            // the URL with no trailing newline.
            const QByteArray url = QUrl::fromLocalFile(kept).toEncoded();
            EXPECT_EQ(data.at(QStringLiteral("text/uri-list")), url + "\r\n");
            EXPECT_EQ(data.at(QStringLiteral("x-special/gnome-copied-files")), "copy\n" + url);
        }
    }
}

TEST(Paster, AnImageGoesOnTheClipboardAsFullSizeTiffAndAPngOfAtMost2048Pixels)
{
    // The test is skipped unless ImageMagick's identify tool is available.
    PELKO_REQUIRE_TOOL("identify");
    PasterFixture f;
    QImage image(4000, 3000, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 90));
    ASSERT_TRUE(bool(f.paster.copy(image)));
    // Copying an image only hides the palette: nothing is typed and no toast is shown.
    EXPECT_EQ(f.calls, QStringList{"hide"});
    const ClipboardData& data = f.clipboard.copies().back();
    // The long side is scaled to 2048, so 3000 becomes 3000 × 2048 / 4000 = 1536, while the TIFF
    // keeps 4000x3000.
    EXPECT_EQ(test::identify(data.at(QStringLiteral("image/png"))), QStringLiteral("PNG 2048x1536"));
    EXPECT_EQ(test::identify(data.at(QStringLiteral("image/tiff"))), QStringLiteral("TIFF 4000x3000"));
}

} // namespace
} // namespace pelko
