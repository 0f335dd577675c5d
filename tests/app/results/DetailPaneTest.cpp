// Which view the detail pane builds for what the palette offers on the selected row, and what
// the header's feature controls show.
#include "app/Model/PaletteModel.h"
#include "app/Panel/DetailPane.h"
#include "app/Panel/HeaderControls.h"
#include "app/Panel/PaneHint.h"
#include "app/Panel/UsageDetailView.h"
#include "app/palette/PaletteFixture.h"
#include "core/i18n/Localization.h"
#include "platform/IconCache.h"
#include "platform/fake/FakeIconLookup.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using Kind = DetailPane::Kind;

// Builds the pane over a palette whose only row is the case's id, checking the view it picks at
// construction and the placeholder's text. Clipboard row "clip:6" has no entry in the sources,
// unlike "clip:5", so it gets the placeholder. A "title" row in the processes mode is no process,
// which also gives the placeholder.
TEST(DetailPane, TheModelsOfferForTheSelectedRowPicksTheView)
{
    struct Case {
        const char* name;
        PaletteMode::Kind mode;
        const char* rowId;
        Kind kind;
    };
    const Case cases[] = {
        {"a clipboard entry", PaletteMode::clipboard, "clip:5", Kind::clipboard},
        {"a clipboard row whose entry has gone", PaletteMode::clipboard, "clip:6", Kind::placeholder},
        {"a note", PaletteMode::notes, "note:n1", Kind::note},
        {"the day's screen time", PaletteMode::screenTime, "usage:summary", Kind::usage},
        {"a process with nothing inspected", PaletteMode::processes, "title", Kind::placeholder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh palette per case, so rows and sources never carry over from the case before.
        test::PaletteFixture palette;
        palette.sources.clips[5] = ClipboardEntry{.id = 5, .content = QStringLiteral("hello")};
        palette.sources.noteIndex = {NoteEntry{QStringLiteral("n1"), QStringLiteral("Groceries")}};
        // Row lists are keyed by the mode's integer value, so the row shows only in the mode under
        // test.
        palette.sources.lists[int(c.mode)] = {test::row(QString::fromLatin1(c.rowId))};
        PaletteModel& model = palette.make();
        model.enter(c.mode, QString());
        FakeIconLookup lookup;
        IconCache icons(lookup);
        DetailPane pane(model, icons);
        EXPECT_EQ(pane.shownKind(), c.kind);
        // The usage view exists as a child only when the usage kind is picked.
        EXPECT_EQ(pane.findChild<UsageDetailView*>() != nullptr, c.kind == Kind::usage);
        if (c.kind == Kind::placeholder) {
            QStringList texts;
            // The placeholder text may sit in any label of the pane, so every label's text is
            // gathered.
            for (const QLabel* label : pane.findChildren<QLabel*>())
                texts << label->text();
            EXPECT_TRUE(texts.contains("Select a process")) << texts.join('|').toStdString();
        }
    }
}

TEST(DetailPane, ThePlaceholderSaysWhetherAProcessIsInspected)
{
    struct Case {
        const char* name;
        PaletteMode::Kind mode;
        std::vector<const char*> rows;
        const char* language;
        const char* text;
    };
    const Case cases[] = {
        {"no process listed", PaletteMode::processes, {}, "en", "Select a process"},
        {"a row that is no process", PaletteMode::processes, {"title"}, "en", "Select a process"},
        // Nothing keeps the details of an inspected process: one that is inspected has gone.
        {"an inspected process without details", PaletteMode::processes, {"proc:4242"}, "en", "That process has gone"},
        {"a process row outside the processes mode", PaletteMode::root, {"proc:4242"}, "en", "Select a process"},
        {"in German", PaletteMode::processes, {}, "de", "Prozess auswählen"},
        {"gone, in Macedonian", PaletteMode::processes, {"proc:7"}, "mk", "Тој процес веќе не постои"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::PaletteFixture palette;
        // The language comes from the pelkoLanguage preference once Localization is pointed at
        // these preferences.
        palette.prefs.setString(QStringLiteral("pelkoLanguage"), QString::fromLatin1(c.language));
        Localization::usePreferences(&palette.prefs);
        // An empty rows list leaves the processes mode with nothing to select.
        for (const char* id : c.rows)
            palette.sources.lists[int(c.mode)].push_back(test::row(QString::fromLatin1(id)));
        PaletteModel& model = palette.make();
        model.enter(c.mode, QString());
        FakeIconLookup lookup;
        IconCache icons(lookup);
        {
            // The pane lives in its own block, so it is destroyed before Localization lets go of
            // the palette's preferences.
            DetailPane pane(model, icons);
            EXPECT_EQ(pane.shownKind(), Kind::placeholder);
            const PaneHint* hint = pane.findChild<PaneHint*>();
            ASSERT_NE(hint, nullptr);
            // A "proc:" row in the processes mode with no details reads as gone. The same row in
            // the root mode still asks for a process to be selected.
            EXPECT_EQ(hint->text(), QString::fromUtf8(c.text));
        }
        // Resetting keeps the next case and later tests from reading a destroyed preference store.
        Localization::usePreferences(nullptr);
    }
}

TEST(HeaderControls, EachControlShowsInItsModeWhileItsFeatureSaysSo)
{
    using State = HeaderControls::State;
    struct Case {
        const char* name;
        PaletteMode::Kind mode;
        bool loading;
        bool awake, connected, refreshable, busy;
        State expected;
    };
    const Case cases[] = {
        {"nothing without the features", PaletteMode::passwords, false, false, false, false, false, {}},
        {"the badge shows in any mode while kept awake", PaletteMode::root, false, true, false, false, false,
         {.keepAwake = true}},
        {"password buttons in the passwords mode while connected", PaletteMode::passwords, false, false, true, false,
         false, {.passwordButtons = true, .passwordRefreshEnabled = true}},
        {"their refresh waits for the loading", PaletteMode::passwords, true, false, true, false, false,
         {.passwordButtons = true}},
        {"no password buttons in other modes", PaletteMode::root, false, false, true, false, false, {}},
        {"the extension refresh in its command mode", PaletteMode::nativeCommands, false, false, false, true, false,
         {.extensionRefresh = true, .extensionRefreshEnabled = true}},
        {"disabled while the extension is busy", PaletteMode::nativeCommands, false, false, false, true, true,
         {.extensionRefresh = true}},
    };
    // Callbacks left unset count as off: the first case sets none and expects every control
    // hidden.
    for (const Case& c : cases) {
        HeaderControls::Features f;
        if (c.awake)
            f.keepAwake = [] { return std::optional<KeepAwakeBadge::Status>(KeepAwakeBadge::Status{true, std::nullopt}); };
        if (c.connected)
            f.passwordsConnected = [] { return true; };
        if (c.refreshable)
            f.extensionRefreshable = [] { return true; };
        // Copied into the lambda, so the callback keeps this case's value rather than referring to
        // the loop variable.
        const bool busy = c.busy;
        f.extensionBusy = [busy] { return busy; };
        // Password buttons need the passwords mode and a connection, and their refresh is enabled
        // only when nothing is loading. The extension refresh needs the native commands mode and
        // is enabled only while not busy.
        EXPECT_EQ(HeaderControls::state(c.mode, c.loading, f), c.expected) << c.name;
    }
}

} // namespace
} // namespace pelko
