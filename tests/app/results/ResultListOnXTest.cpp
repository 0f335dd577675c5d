// The result list in a real X session: this test starts Xvfb and runs the ResultListDrawn tests
// of this same executable inside it on Qt's xcb platform (the test process itself runs offscreen).
#include "app/Model/PaletteModel.h"
#include "support/SourceTree.h"
#include "app/Panel/ResultList.h"
#include "app/Panel/ViewActions.h"
#include "app/Panel/ViewActionsModelTarget.h"
#include "app/palette/PaletteFixture.h"
#include "platform/IconCache.h"
#include "platform/linux/ThemeIconLookup.h"
#include "support/Requirements.h"
#include "support/XServer.h"

#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QWindow>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Runs the drawn result-list checks inside a real X display. The outer test starts Xvfb and reruns
// this same executable with a filter for the ResultListDrawn tests. Those tests are disabled by
// name and skip unless drawnOnX() holds in the child. DrawnPalette builds a search field above a
// ResultList over a PaletteModel of generated rows, and ArrowKeys carries Up and Down from the
// field to ViewActions. The drawn tests send keys to the field, then check the selection and
// scroll bar, and grab images. Screenshots of each selection style are saved under kArtefacts.
const QString kArtefacts = pelko::test::binaryPath(QStringLiteral("artefacts/results"));

TEST(ResultListOnX, DrawsAndScrollsInsideXvfb)
{
    test::XServer x(test::XServer::Options{false, 1024, 768});
    // The check stops here when no server could be started, reporting the reason the server object
    // gives.
    PELKO_REQUIRE(x.isRunning(), x.problem());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child draws on xcb through the server. Without PELKO_RESULTS_ON_X, drawnOnX() is false
    // in the child, its tests skip, and the SKIPPED check below fails.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("PELKO_RESULTS_ON_X"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The test environment clears DISPLAY in every test process, so the display goes as Qt's own
    // command-line option.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=ResultListDrawn.*"),
                 QStringLiteral("-display"), x.display()});
    // The child gets 10 s to start and 240 s to finish. Its output is read before any kill, so a
    // hang still reports what the child printed. --gtest_also_run_disabled_tests is what lets the
    // DISABLED_ tests run at all.
    ASSERT_TRUE(child.waitForStarted(10000));
    const bool finished = child.waitForFinished(240000);
    const QByteArray output = child.readAll();
    // A child that has not finished is killed and reaped so it does not outlive this test. The
    // assertion below then fails with the captured output.
    if (!finished) {
        child.kill();
        child.waitForFinished(5000);
    }
    ASSERT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // A skip in the child means drawnOnX() was false there. The count 2 must change when a
    // ResultListDrawn test is added or removed.
    EXPECT_FALSE(output.contains("[  SKIPPED ]")) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 2 tests.")) << output.toStdString();
}

// Only inside the X session the test above starts.
bool drawnOnX()
{
    // Both conditions must hold: the variable set by the outer test and Qt actually running on
    // xcb. Any other run skips the drawn tests.
    return qEnvironmentVariableIsSet("PELKO_RESULTS_ON_X") && QGuiApplication::platformName() == QLatin1String("xcb");
}

// Row shapes vary with the index so each kind is drawn. When i % 3 == 0 the subtitle is path-like.
// Every 50th row starts a section, i % 4 == 1 adds an accessory, and i % 5 == 2 adds an alternate
// action and one extra. For example, row 2 gets quick actions, which the style test selects, and
// row 0 opens "Group 0" with a path subtitle.
std::vector<ResultItem> manyRows(int count)
{
    std::vector<ResultItem> rows;
    for (int i = 0; i < count; ++i) {
        ResultItem row = test::row(QStringLiteral("row:%1").arg(i), QStringLiteral("Result number %1").arg(i));
        row.subtitle = i % 3 == 0 ? std::optional<QString>(QStringLiteral("~/Documents/folder %1/file.txt").arg(i))
                                  : std::optional<QString>(QStringLiteral("Plain words for row %1").arg(i));
        // Every title gets the same highlighted positions 0, 1 and 7.
        row.highlights = {0, 1, 7};
        if (i % 50 == 0)
            row.section = QStringLiteral("Group %1").arg(i / 50);
        if (i % 4 == 1)
            row.accessory = QStringLiteral("Alias");
        if (i % 5 == 2) {
            row.alternateAction = [] {};
            row.alternateLabel = QStringLiteral("Reveal");
            row.extraActions = {ExtraAction{.id = "rename", .title = QStringLiteral("Rename…")}};
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Up and Down of the search field go to the view's actions, as the palette's search field does.
class ArrowKeys final : public QObject {
public:
    explicit ArrowKeys(ViewActions& actions) : m_actions(actions) {}
    // Only Down and Up key presses are consumed. Returning true keeps them from the line edit, and
    // every other event goes on to the field unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Down || key == Qt::Key_Up) {
                key == Qt::Key_Down ? m_actions.moveDown() : m_actions.moveUp();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    ViewActions& m_actions;
};

// A search field and the list, wired as the palette wires them.
struct DrawnPalette {
    test::PaletteFixture fixture;
    ThemeIconLookup lookup;
    // Declared after lookup, so lookup is already built when icons is initialised from it.
    IconCache icons{lookup};
    // These are created in the constructor, once the fixture's model exists. window is declared
    // after them, so the window and its child list are destroyed before the actions they were
    // given.
    std::unique_ptr<ViewActionsModelTarget> target;
    std::unique_ptr<ViewActions> actions;
    std::unique_ptr<ArrowKeys> arrows;
    QWidget window;
    // Both widgets are children of window and are deleted with it; these pointers do not own them.
    QLineEdit* field = nullptr;
    ResultList* list = nullptr;

    explicit DrawnPalette(int rows)
    {
        // Rows are keyed by the query "q", the same query model.enter uses below, so root mode
        // shows all of them.
        fixture.sources.root[QStringLiteral("q")] = manyRows(rows);
        PaletteModel& model = fixture.make();
        target = std::make_unique<ViewActionsModelTarget>(model, fixture.prefs, ViewActionsModelTarget::Hooks{});
        actions = std::make_unique<ViewActions>(*target);
        auto* layout = new QVBoxLayout(&window);
        field = new QLineEdit(&window);
        list = new ResultList(model, fixture.prefs, icons, *actions, &window);
        arrows = std::make_unique<ArrowKeys>(*actions);
        field->installEventFilter(arrows.get());
        layout->addWidget(field);
        layout->addWidget(list);
        // 8 * 54 + 60 gives a 492-pixel-high window, far shorter than 500 rows, so keyboard
        // movement has to scroll the list.
        window.resize(680, 8 * 54 + 60);
        // The model is entered before show, so the list already holds its rows when it is first
        // exposed.
        model.enter(PaletteMode::root, QStringLiteral("q"));
        window.show();
    }

    void key(Qt::Key key)
    {
        // The key goes to the field, so it passes through ArrowKeys as a real key press would.
        // Processing events lets the list handle the selection change before the caller checks it.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &press);
        QCoreApplication::processEvents();
    }

    bool selectedRowIsInView() const
    {
        // An empty rect means the selected row has no visual place. Otherwise the row must lie
        // wholly inside the viewport; a partial overlap does not count.
        const QRect shown = list->visualRect(list->rows().index(list->rows().selectedIndex()));
        return !shown.isEmpty() && list->viewport()->rect().contains(shown);
    }
};

TEST(ResultListDrawn, DISABLED_FiveHundredRowsScrollByKeyboardWithoutLosingTheSelection)
{
    if (!drawnOnX())
        GTEST_SKIP() << "runs inside the X session of ResultListOnX";
    DrawnPalette palette(500);
    // The window handle exists only after show. Keys and grabs wait until the X server reports the
    // window exposed.
    ASSERT_TRUE(test::waitUntil([&] { return palette.window.windowHandle() && palette.window.windowHandle()->isExposed(); }));
    PaletteModel& model = *palette.fixture.model;
    ASSERT_EQ(model.results().size(), 500u);
    ASSERT_EQ(palette.list->rows().rowCount(), 500);
    EXPECT_EQ(palette.list->rows().selectedIndex(), 0);

    // Down through the whole list, then once more round to the top, then Up round to the end.
    for (int i = 1; i < 500; ++i) {
        palette.key(Qt::Key_Down);
        // Each Down moves the model's and the list's selection together by one, and the list must
        // scroll so the new row is fully visible.
        ASSERT_EQ(model.selectedIndex(), i);
        ASSERT_EQ(palette.list->rows().selectedIndex(), i);
        ASSERT_TRUE(palette.selectedRowIsInView()) << "row " << i;
    }
    // Down on row 499 wraps to row 0 with the scroll bar back at 0. Up then wraps to row 499 with
    // the bar at its maximum.
    palette.key(Qt::Key_Down);
    EXPECT_EQ(palette.list->rows().selectedIndex(), 0);
    EXPECT_TRUE(palette.selectedRowIsInView());
    EXPECT_EQ(palette.list->verticalScrollBar()->value(), 0);
    palette.key(Qt::Key_Up);
    EXPECT_EQ(palette.list->rows().selectedIndex(), 499);
    EXPECT_TRUE(palette.selectedRowIsInView());
    EXPECT_EQ(palette.list->verticalScrollBar()->value(), palette.list->verticalScrollBar()->maximum());

    // The rows on screen were painted: the list is not one flat colour.
    const QImage shot = palette.list->viewport()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // The pixel at (2, 2) is the reference. Every third pixel in both directions is compared with
    // it, and the first difference counts as painted content.
    const QRgb corner = shot.pixel(2, 2);
    bool varied = false;
    for (int y = 0; y < shot.height() && !varied; y += 3)
        for (int x = 0; x < shot.width() && !varied; x += 3)
            varied = shot.pixel(x, y) != corner;
    EXPECT_TRUE(varied);
}

TEST(ResultListDrawn, DISABLED_EachSelectionStyleDrawsItsOwnHighlight)
{
    if (!drawnOnX())
        GTEST_SKIP() << "runs inside the X session of ResultListOnX";
    DrawnPalette palette(12);
    ASSERT_TRUE(test::waitUntil([&] { return palette.window.windowHandle() && palette.window.windowHandle()->isExposed(); }));
    palette.fixture.prefs.setString(QStringLiteral("paletteAccentHex"), QStringLiteral("#2f7de1"));
    palette.key(Qt::Key_Down);
    palette.key(Qt::Key_Down); // row 2 carries quick actions
    // Row 2 has an alternate action with a label plus extras, which gives two quick actions. The
    // selected row therefore shows them in every style.
    ASSERT_EQ(palette.list->rows().quickActions(2).size(), 2u);

    ASSERT_TRUE(QDir().mkpath(kArtefacts));
    std::vector<QImage> shots;
    for (const char* style : {"fill", "bar", "outline", "accent"}) {
        // Each style is stored as the paletteSelection preference, and the look is rebuilt from
        // preferences and set on the list. Processing events lets it repaint before the window is
        // grabbed.
        palette.fixture.prefs.setString(QStringLiteral("paletteSelection"), QString::fromLatin1(style));
        palette.list->setLook(RowLook::fromPreferences(palette.fixture.prefs, palette.list->palette()));
        QCoreApplication::processEvents();
        const QImage shot = palette.window.grab().toImage();
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(kArtefacts + QStringLiteral("/selection-%1.png").arg(QString::fromLatin1(style))));
        // All shots are converted to one pixel format so the comparison below depends on pixels
        // alone.
        shots.push_back(shot.convertToFormat(QImage::Format_ARGB32));
    }
    // Every pair of the four styles must differ somewhere in the window, which makes six
    // comparisons.
    for (size_t a = 0; a < shots.size(); ++a)
        for (size_t b = a + 1; b < shots.size(); ++b)
            EXPECT_NE(shots[a], shots[b]) << "styles " << a << " and " << b << " look the same";
}

} // namespace
} // namespace pelko
