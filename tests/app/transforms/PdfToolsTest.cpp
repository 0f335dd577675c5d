/*
 * Tests PdfTools::merge, which joins PDFs into one file beside the first source, and
 * PdfTools::text, which pulls a PDF's text. writePdf builds small A6 files with QPdfWriter, one
 * page per string. pageWords reads a file back through PdfTools::text as whitespace-split words,
 * so page order is checked by comparing word lists. Merge tests check the output name (Merged.pdf,
 * counting up when taken), the exact error that names a source that cannot be opened, and that the
 * folder listing is unchanged after each failure.
 */
#include "app/Files/PdfTools.h"

#include "TransformFixture.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using test::entries;
using test::FaultyFiles;
using test::readFile;
using test::TempDir;
using test::writeFile;

// A PDF with one page per text (an empty text gives a page holding only a picture, as a scan).
void writePdf(const QString& path, const QStringList& pages)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A6));
    QPainter painter(&writer);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // The writer already has a first page, so a new page is started only before the second and
        // later texts.
        if (i > 0)
            writer.newPage();
        if (pages[i].isEmpty()) {
            QImage scan(60, 40, QImage::Format_RGB32);
            scan.fill(Qt::darkGray);
            // The 60 by 40 image is scaled into a 600 by 400 rectangle and no text is drawn, so
            // the page looks like a scan.
            painter.drawImage(QRect(100, 100, 600, 400), scan);
        } else {
            painter.setFont(QFont(QStringLiteral("Sans"), 14));
            painter.drawText(QPoint(200, 400), pages[i]);
        }
    }
    // Ending the painter finishes the file, so the size check that follows sees the whole PDF.
    painter.end();
    ASSERT_TRUE(QFileInfo(path).size() > 0);
}

// The page texts in order, trimmed.
QStringList pageWords(const QString& path)
{
    const std::optional<QString> text = PdfTools::text(path);
    // A sentinel word makes a failed read compare unequal to any expected list, where an empty
    // list might match.
    if (!text)
        return {QStringLiteral("<no pdf>")};
    QStringList words;
    // Splitting on runs of whitespace and skipping empty parts removes line breaks and spacing
    // between pages from the comparison.
    for (const QString& word : text->split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        words << word;
    return words;
}

TEST(PdfTools, MergesEveryPageInOrderBesideTheFirstWithoutTouchingTheSources)
{
    struct Case {
        QString first;
        QString second;
    };
    // Names a tool could read as an option or that a shell would split.
    const std::vector<Case> cases = {
        {QStringLiteral("a.pdf"), QStringLiteral("b.pdf")},
        {QStringLiteral("-first page.pdf"), QStringLiteral("it's \"quoted\".pdf")},
        {QStringLiteral("line\nbreak.pdf"), QStringLiteral("--.pdf")},
    };
    // The names start with a dash, hold quotes, a line break or "--", and each must reach the
    // merge intact.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.toStdString());
        TempDir dir;
        // The second source sits in a subfolder, which shows that the output goes beside the first
        // source only.
        QDir().mkpath(dir.file("other"));
        writePdf(dir.file(c.first), {QStringLiteral("Alpha"), QStringLiteral("Beta")});
        writePdf(dir.file("other/" + c.second), {QStringLiteral("Gamma")});
        const QByteArray firstBytes = readFile(dir.file(c.first));
        FaultyFiles files;

        // Three pages in all: Alpha and Beta from the first file, then Gamma from the second.
        const PathOrError merged = PdfTools::merge(files, {dir.file(c.first), dir.file("other/" + c.second)});
        ASSERT_TRUE(merged.ok()) << merged.error->toStdString();
        EXPECT_EQ(merged.path, dir.file("Merged.pdf"));
        EXPECT_EQ(pageWords(merged.path), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")}));
        EXPECT_EQ(readFile(dir.file(c.first)), firstBytes);
        // The top folder ends up with the merge, the first source and the subfolder, and nothing
        // else.
        QStringList expected{QStringLiteral("Merged.pdf"), c.first, QStringLiteral("other")};
        expected.sort();
        EXPECT_EQ(entries(dir.path()), expected);
    }
}

// The same file given twice yields its page twice, and the older Merged.pdf keeps its bytes, so
// the merge takes "Merged-2.pdf".
TEST(PdfTools, ASecondMergeTakesTheNextFreeName)
{
    TempDir dir;
    writePdf(dir.file("a.pdf"), {QStringLiteral("One")});
    writeFile(dir.file("Merged.pdf"), "an older merge");
    FaultyFiles files;
    const PathOrError merged = PdfTools::merge(files, {dir.file("a.pdf"), dir.file("a.pdf")});
    EXPECT_EQ(merged.path, dir.file("Merged-2.pdf"));
    EXPECT_EQ(readFile(dir.file("Merged.pdf")), "an older merge");
    EXPECT_EQ(pageWords(merged.path), (QStringList{QStringLiteral("One"), QStringLiteral("One")}));
}

// Each bad source comes after good.pdf, so the failure happens part way through, and the message
// names only the bad file's name, not its folder.
TEST(PdfTools, ASourceThatCannotBeOpenedIsNamedAndNothingIsWritten)
{
    struct Case {
        const char* name;
        std::function<void(const QString& path)> make;
    };
    const std::vector<Case> cases = {
        {"garbage.pdf", [](const QString& path) { writeFile(path, QByteArray(4096, 'x')); }},
        {"empty.pdf", [](const QString& path) { writeFile(path, QByteArray()); }},
        {"truncated.pdf", [](const QString& path) {
             writePdf(path, {QStringLiteral("Cut")});
             writeFile(path, readFile(path).left(20));
         }},
        {"missing.pdf", [](const QString&) {}},
        {"unreadable.pdf", [](const QString& path) {
             writePdf(path, {QStringLiteral("Locked")});
             QFile::setPermissions(path, QFileDevice::Permissions());
         }},
        {"folder.pdf", [](const QString& path) { QDir().mkpath(path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        writePdf(dir.file("good.pdf"), {QStringLiteral("Fine")});
        const QString bad = dir.file(QString::fromUtf8(c.name));
        c.make(bad);
        // A root user can read a file with no permissions, so that case proves nothing and is
        // skipped.
        if (QString::fromUtf8(c.name) == QLatin1String("unreadable.pdf") && QFile(bad).open(QIODevice::ReadOnly))
            continue; // running as root reads everything
        const QStringList before = entries(dir.path());
        FaultyFiles files;
        const PathOrError merged = PdfTools::merge(files, {dir.file("good.pdf"), bad});
        EXPECT_EQ(merged.error, QString::fromUtf8(c.name) + QStringLiteral(" could not be opened as a PDF."));
        EXPECT_EQ(entries(dir.path()), before);
    }
}

// An empty list is refused before any file is touched, and an unwritable folder gets a message of
// its own.
TEST(PdfTools, MergeRefusesAnEmptyListAndReportsAnUnwritableFolder)
{
    FaultyFiles files;
    EXPECT_EQ(PdfTools::merge(files, {}).error, QStringLiteral("Select PDF files to merge."));

    TempDir dir;
    writePdf(dir.file("a.pdf"), {QStringLiteral("One")});
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The probe tells whether the permission change took hold; for root it does not, and the check
    // is skipped.
    const bool writable = QFile(dir.file("probe")).open(QIODevice::WriteOnly);
    if (!writable) {
        EXPECT_EQ(PdfTools::merge(files, {dir.file("a.pdf")}).error, QStringLiteral("The merged PDF could not be written."));
    }
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::remove(dir.file("probe"));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("a.pdf")});
}

// text returns an optional: blank text for a PDF whose pages hold only images, and nullopt for
// damaged or missing files. So "no text" and "not a PDF" stay apart.
TEST(PdfTools, TextReadsEveryPageAndNothingFromScansOrDamage)
{
    TempDir dir;
    writePdf(dir.file("text.pdf"), {QStringLiteral("First"), QStringLiteral("Second")});
    writePdf(dir.file("scan.pdf"), {QString(), QString()});
    writeFile(dir.file("broken.pdf"), "%PDF-1.4\nnot really");

    EXPECT_EQ(pageWords(dir.file("text.pdf")), (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
    const std::optional<QString> scanned = PdfTools::text(dir.file("scan.pdf"));
    ASSERT_TRUE(scanned);
    EXPECT_TRUE(scanned->trimmed().isEmpty());
    EXPECT_EQ(PdfTools::text(dir.file("broken.pdf")), std::nullopt);
    EXPECT_EQ(PdfTools::text(dir.file("missing.pdf")), std::nullopt);
}

} // namespace
} // namespace pelko
