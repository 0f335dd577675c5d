// "Copy Diagnostics" in the palette as main builds it: the text goes through the palette's one
// clipboard path, and a clipboard that refuses the copy leaves the palette with the reason.
#include "app/Model/BuiltinCommands.h"
#include "app/Model/PaletteModel.h"
#include "core/util/DebugLog.h"
#include "platform/Clipboard.h"
#include "support/PaletteParts.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// SetUp writes a one-line debug log into a temp folder and points DebugLog at it, so the
// diagnostics end with a known line. TearDown clears the path before the temp folder goes away
// with the fixture.
class CopyDiagnostics : public ::testing::Test, protected test::PaletteParts {
protected:
    void SetUp() override
    {
        test::writeFile(m_log.file("debug.log"), "2026-12-16 10:00:00 +0000 the timer store was read\n");
        DebugLog::setPath(m_log.file("debug.log"));
    }
    void TearDown() override { DebugLog::setPath(QString()); }

private:
    test::TempDir m_log;
};

TEST_F(CopyDiagnostics, CopiesTheTextOrSaysWhyTheClipboardRefusedIt)
{
    struct Case {
        const char* what;
        Availability clipboard;
        bool copied;
        std::optional<QString> status;
    };
    // One case has a clipboard that takes the copy and leaves no status. The other has a clipboard
    // that refuses, and its reason text becomes the palette's status while nothing is copied.
    const Case cases[] = {
        {"taken", Availability::yes(), true, std::nullopt},
        {"refused", Availability::no("The clipboard is held by another app."), false, QString("The clipboard is held by another app.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clipboard.setAvailability(c.clipboard);
        // The fake clipboard outlives each case, so copies are counted relative to this baseline.
        const std::size_t before = clipboard.copies().size();
        // A new assembly is made after setting availability, so the row sees this case's clipboard
        // state.
        auto palette = assembly(false);
        const BuiltinCommands::Builtin* row = palette->builtins().find(QStringLiteral("diagnostics"));
        ASSERT_NE(row, nullptr);
        row->action();
        EXPECT_EQ(palette->model().statusMessage(), c.status);
        ASSERT_EQ(clipboard.copies().size(), before + (c.copied ? 1 : 0));
        if (c.copied) {
            const QStringList lines = clipboard.text().split('\n');
            // At least seven lines are needed: the header lines checked by index plus the
            // three-line log tail.
            ASSERT_GE(lines.size(), 7);
            EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Pelko "))) << lines[0].toStdString();
            EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Accessibility: "))) << lines[2].toStdString();
            EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Commands: "))) << lines[3].toStdString();
            // The text ends with a blank line, a "Recent log:" heading and the line SetUp wrote.
            EXPECT_EQ(lines.mid(lines.size() - 3),
                      (QStringList{QString(), QStringLiteral("Recent log:"),
                                   QStringLiteral("2026-12-16 10:00:00 +0000 the timer store was read")}));
        }
        // Each assembly is suspended before the next case builds another.
        palette->model().suspend();
    }
}

} // namespace
} // namespace pelko
