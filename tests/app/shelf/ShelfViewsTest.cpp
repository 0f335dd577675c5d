/*
 * Tests the shelf's drawing and drag-and-drop parts on their own: the outline radius and shape,
 * ShelfView's hit test and drop handling, the fileUrls filter that feeds ShelfItems, the tab's
 * count label, and the drag data from ShelfListModel. Each test builds its objects directly. Files
 * it needs are written in a temporary folder and removed with it.
 */
#include "app/Files/ShelfGrid.h"
#include "app/Files/ShelfOutline.h"
#include "app/Files/ShelfView.h"

#include "core/files/ShelfItems.h"
#include "core/prefs/Preferences.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using Edge = ShelfSettings::Edge;

TEST(ShelfOutline, TheCornerRadiusIsTheSmallestOfAQuarterOfTheHeightAThirdOfTheWidthAnd18)
{
    struct Case {
        QSizeF size;
        double radius;
    };
    // The radius is min(h/4, w/3, 18). 30x104 gives min(26, 10, 18) = 10. 340x360 gives min(90,
    // 113.3, 18) = 18. 100x20 gives min(5, 33.3, 18) = 5. An empty size gives 0.
    const Case cases[] = {{{30, 104}, 10}, {{340, 360}, 18}, {{100, 20}, 5}, {{0, 0}, 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ShelfOutline::radius(c.size), c.radius) << c.size.width() << "x" << c.size.height();
}

TEST(ShelfOutline, TheShapeHugsTheScreenEdgeAndLeavesTheOuterCornersOut)
{
    struct Case {
        const char* what;
        Edge edge;
        QPointF point; // relative to the rectangle's origin
        bool inside;
    };
    // A 30 x 104 tab (r = 10) placed at (100, 50).
    const Case cases[] = {
        {"middle", Edge::right, {15, 52}, true},
        {"flare at the screen edge, top", Edge::right, {29, 8}, true},
        {"flare at the screen edge, bottom", Edge::right, {29, 96}, true},
        {"outer corner, top", Edge::right, {1, 1}, false},
        {"outer corner, bottom", Edge::right, {1, 103}, false},
        {"inset band above the body", Edge::right, {15, 5}, false},
        {"mirrored flare", Edge::left, {1, 8}, true},
        {"mirrored outer corner", Edge::left, {29, 1}, false},
        {"floating uses the right shape", Edge::floating, {29, 8}, true},
    };
    // For every case the path's bounds must match the rectangle's left, right and height, so the
    // flares and corners never reach outside it.
    const QRectF rect(100, 50, 30, 104);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPainterPath path = ShelfOutline::path(rect, c.edge);
        EXPECT_EQ(path.contains(rect.topLeft() + c.point), c.inside);
        EXPECT_NEAR(path.boundingRect().left(), rect.left(), 1e-9);
        EXPECT_NEAR(path.boundingRect().right(), rect.right(), 1e-9);
        EXPECT_NEAR(path.boundingRect().height(), rect.height(), 1e-9);
    }
}

TEST(ShelfView, OnlyPointsInsideTheOutlineHitTheView)
{
    ShelfView view;
    view.resize(30, 104);
    // With no outline edge set, the whole rectangle hits, corners included. Once the right edge is
    // set, the corner (1, 1) is cut away, and x 40 lies beyond the 30 px width.
    EXPECT_TRUE(view.hits({1, 1}));
    view.outlineEdge = Edge::right;
    EXPECT_FALSE(view.hits({1, 1}));
    EXPECT_TRUE(view.hits({15, 52}));
    EXPECT_FALSE(view.hits({40, 52}));
    EXPECT_FALSE(view.outlineRegion().contains(QPoint(1, 1)));
    EXPECT_TRUE(view.outlineRegion().contains(QPoint(15, 52)));
}

// The caller owns the returned QMimeData; the tests hold it in a unique_ptr.
QMimeData* uriList(const QByteArray& raw)
{
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("text/uri-list"), raw);
    return mime;
}

TEST(ShelfView, DragsAreAcceptedOnlyWithFilesAndDropsDeliverExactlyTheFiles)
{
    test::TempDir dir;
    test::writeFile(dir.file("a b.txt"), "a");
    const QUrl file = QUrl::fromLocalFile(dir.file("a b.txt"));
    struct Case {
        const char* what;
        std::function<QMimeData*()> mime;
        QList<QUrl> files;
    };
    // Only local file URLs count. Plain text, a web link, garbage and an empty list all leave the
    // drag refused, unhighlighted and without an onEnter call. Links next to files and comment or
    // blank lines are skipped.
    const Case cases[] = {
        {"plain text", [] {
             auto* m = new QMimeData;
             m->setText(QStringLiteral("/etc/passwd"));
             return m;
         }, {}},
        {"a web link", [] { return uriList("https://example.org/\r\n"); }, {}},
        {"files and a link", [file] { return uriList("https://example.org/\r\n" + file.toEncoded() + "\r\n"); }, {file}},
        {"comments and blank lines", [file] { return uriList("# from a file manager\r\n\r\n" + file.toEncoded() + "\r\n"); }, {file}},
        {"nothing but garbage", [] { return uriList(QByteArray("\xff\xfe\x00garbage", 10)); }, {}},
        {"an empty list", [] { return uriList(QByteArray()); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShelfView view;
        view.resize(200, 200);
        int entered = 0;
        QList<QUrl> dropped;
        view.onEnter = [&] { ++entered; };
        view.onDrop = [&](const QList<QUrl>& files) { dropped = files; };
        // The events only borrow the mime data, so it must outlive both the enter and the drop
        // event.
        std::unique_ptr<QMimeData> mime(c.mime());

        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &enter);
        EXPECT_EQ(enter.isAccepted(), !c.files.isEmpty());
        EXPECT_EQ(view.highlighted(), !c.files.isEmpty());
        EXPECT_EQ(entered, c.files.isEmpty() ? 0 : 1);

        QDropEvent drop(QPointF(100, 100), Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &drop);
        // The highlight is cleared after a drop even when the drag was refused.
        EXPECT_FALSE(view.highlighted());
        EXPECT_EQ(dropped, c.files);
        if (!c.files.isEmpty()) {
            // An accepted drop reports CopyAction even though a move was offered too.
            EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
        }
    }
}

TEST(ShelfView, HostileUriListsReachTheShelfAsExactPathsOrNotAtAll)
{
    test::TempDir dir;
    // The name has a leading dash, quotes and a newline, and it must reach the shelf unchanged.
    const QString awkward = dir.file("-rf \"x\"\nname");
    test::writeFile(awkward, "x");
    // The list holds one valid file, a bad percent escape, a file URL with a remote host, and a
    // missing file. Only the first is kept, so 3 are refused.
    const QByteArray raw = QUrl::fromLocalFile(awkward).toEncoded() + "\r\n" +
                           "file://" + QFile::encodeName(dir.path()) + "/bad%FF\r\n" +
                           "file://remote.example/etc/shadow\r\n" +
                           "file://" + QFile::encodeName(dir.path()) + "/-missing\r\n";
    std::unique_ptr<QMimeData> mime(uriList(raw));
    Preferences prefs;
    ShelfItems items(prefs);
    const ShelfItems::AddOutcome outcome = items.add(ShelfView::fileUrls(mime.get()));
    EXPECT_EQ(items.paths(), QStringList{awkward});
    EXPECT_EQ(outcome.refused.size(), 3) << outcome.refused.join(QLatin1Char('|')).toStdString();
}

TEST(ShelfNotchView, TheCountIsCutAt99WhileTheAccessibleNameKeepsTheNumber)
{
    ShelfNotchView notch;
    struct Case {
        int count;
        QString drawn;
    };
    // The drawn count is capped at "99+" above 99, while the accessible name gives the exact
    // number.
    for (const Case& c : {Case{0, "0"}, Case{99, "99"}, Case{100, "99+"}, Case{12345, "99+"}}) {
        notch.setCount(c.count);
        EXPECT_EQ(ShelfNotchView::countText(c.count), c.drawn);
        EXPECT_EQ(notch.accessibleName(), QStringLiteral("File Shelf, %1 files").arg(c.count));
    }
    EXPECT_EQ(notch.toolTip(), QStringLiteral("File Shelf — click or drag files here"));
}

TEST(ShelfListModel, DragsCarryTheFilesThatStillExistAsUriLists)
{
    test::TempDir dir;
    test::writeFile(dir.file("kept.txt"), "k");
    test::writeFile(dir.file("gone\nfile"), "g");
    Preferences prefs;
    ShelfItems items(prefs);
    items.add({QUrl::fromLocalFile(dir.file("kept.txt")), QUrl::fromLocalFile(dir.file("gone\nfile"))});
    ShelfListModel model(items, nullptr);
    ASSERT_EQ(model.rowCount(), 2);
    // The file is removed after it was added, so the model still lists it but marks it as gone.
    ASSERT_TRUE(QFile::remove(dir.file("gone\nfile")));

    const QModelIndex kept = model.index(0);
    const QModelIndex gone = model.index(1);
    EXPECT_EQ(kept.data(Qt::DisplayRole).toString(), QStringLiteral("kept.txt"));
    EXPECT_EQ(kept.data(Qt::ToolTipRole).toString(), dir.file("kept.txt"));
    // A newline in the file name must not reach the display text.
    EXPECT_FALSE(gone.data(Qt::DisplayRole).toString().contains(QLatin1Char('\n')));
    EXPECT_TRUE(gone.data(Qt::ToolTipRole).toString().contains(QStringLiteral("no longer there")));
    EXPECT_TRUE(model.flags(kept) & Qt::ItemIsDragEnabled);
    EXPECT_FALSE(model.flags(gone) & Qt::ItemIsDragEnabled);
    EXPECT_EQ(model.supportedDragActions(), Qt::CopyAction);

    // mimeData leaves out entries whose file is gone, and it returns null when nothing is left.
    std::unique_ptr<QMimeData> both(model.mimeData({kept, gone}));
    ASSERT_TRUE(both);
    EXPECT_TRUE(both->hasFormat(QStringLiteral("text/uri-list")));
    EXPECT_EQ(both->urls(), QList<QUrl>{QUrl::fromLocalFile(dir.file("kept.txt"))});
    EXPECT_EQ(std::unique_ptr<QMimeData>(model.mimeData({gone})), nullptr);
}

} // namespace
} // namespace pelko
