// The captured selection of another app against fake text fields: what capture takes, when a
// selection is only for copying, and the guards of replace and undo.
#include "core/assistant/WritingSelection.h"

#include "platform/fake/FakeAccessibleText.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// The previous app in Gates; fields are focused under this pid so that capture finds them.
constexpr qint64 kPid = 4242;
const QString kChanged = "The original text or selection changed. Copy the result or select the text again.";
const QString kUnsupported = "This app does not support direct replacement. Use Copy instead.";
const QString kUndoFailed =
    "The document changed or cannot be edited. Undo was not applied; your original text remains in the preview.";

// desktop's lambdas capture this, so a Desk must stay where it was built. Copying or moving it
// would leave trusted and secure being read from the old object.
struct Desk {
    FakeAccessibleText access;
    bool trusted = true;
    bool secure = false;
    WritingSelection::Desktop desktop{
        .access = access, .trusted = [this] { return trusted; }, .secureInput = [this] { return secure; }};
    // These defaults let capture succeed. Each gate case flips one of them.
    WritingSelection::Gates gates{.privacyMode = false, .previousApp = WritingSelection::App{kPid, "Editor"}, .ignoredApp = false};

    // Sets the text and selection of the field focused for kPid, and returns that field so a test
    // can change it after capture.
    std::shared_ptr<FakeAccessibleText::Field> field(const QString& text, TextRange selection)
    {
        auto f = access.focus(kPid);
        f->text = text;
        f->selection = selection;
        return f;
    }
    std::unique_ptr<WritingSelection> capture() { return WritingSelection::capture(desktop, gates); }
};

TEST(WritingSelection, CaptureStopsAtEachGate)
{
    struct Case {
        const char* what;
        std::function<void(Desk&)> set;
    };
    const Case cases[] = {
        {"the accessibility switch is off", [](Desk& d) { d.trusted = false; }},
        {"secure input", [](Desk& d) { d.secure = true; }},
        {"privacy mode", [](Desk& d) { d.gates.privacyMode = true; }},
        {"no previous app", [](Desk& d) { d.gates.previousApp.reset(); }},
        {"the app quit", [](Desk& d) { d.access.quit.insert(kPid); }},
        {"a password manager", [](Desk& d) { d.gates.ignoredApp = true; }},
        {"no focused text object", [](Desk& d) { d.access.clearFocus(kPid); }},
        {"a password field", [](Desk& d) { d.access.focus(kPid)->password = true; }},
        {"nothing selected", [](Desk& d) { d.access.focus(kPid)->selection = {0, 0}; }},
        {"20,001 characters", [](Desk& d) {
             // One character past the 20,000 the next test still accepts.
             d.field(QString(20001, 'a'), {0, 20001});
         }},
    };
    // A fresh Desk first proves that capture succeeds, then one change is applied. So the null
    // result can only come from that change.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Desk d;
        d.field("hello world", {0, 5});
        ASSERT_NE(d.capture(), nullptr);
        c.set(d);
        EXPECT_EQ(d.capture(), nullptr);
    }
}

TEST(WritingSelection, ASelectionIsReplaceableOnlyWhenTheWholeTextAndRangeAgree)
{
    const QString astral = "a😀b";  // the emoji is two UTF-16 units
    struct Case {
        const char* what;
        QString text;
        TextRange selection;
        std::optional<QString> reported;
        bool wholeReadable;
        QString expectedText;
        bool replaceable;
    };
    // ASCII, so characters equal bytes. This is exactly kMaxWholeTextBytes, and the next case adds
    // one byte.
    const QString million(WritingSelection::kMaxWholeTextBytes, 'x');
    // TextRange is start and length in UTF-16 units: {6, 5} in "hello world" is "world". Capture
    // keeps the text in every case, but replace is allowed only when the whole text is readable,
    // within the byte limit, and the range holds the reported selection.
    const std::vector<Case> cases = {
        {"plain", "hello world", {6, 5}, std::nullopt, true, "world", true},
        {"an astral character counts two", astral, {1, 2}, std::nullopt, true, "😀", true},
        {"combining marks and CRLF", "e\u0301\r\nz", {0, 4}, std::nullopt, true, "e\u0301\r\n", true},
        {"exactly 20,000 characters", QString(20000, 'q'), {0, 20000}, std::nullopt, true, QString(20000, 'q'), true},
        {"a whole text of exactly 1,000,000 bytes", million, {0, 3}, std::nullopt, true, "xxx", true},
        {"one byte more", million + "y", {0, 3}, std::nullopt, true, "xxx", false},
        {"the whole text cannot be read", "hello", {0, 5}, std::nullopt, false, "hello", false},
        {"a caret that reports text", "hello", {2, 0}, QString("he"), true, "he", false},
        {"a range past the end", "hello", {3, 5}, QString("lo"), true, "lo", false},
        {"a range that does not hold the selected text", "hello", {0, 2}, QString("lo"), true, "lo", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Desk d;
        auto f = d.field(c.text, c.selection);
        f->reportedSelection = c.reported;
        f->wholeTextReadable = c.wholeReadable;
        const std::unique_ptr<WritingSelection> s = d.capture();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->text(), c.expectedText);
        EXPECT_EQ(s->canReplace(), c.replaceable);
        // originalValue is kept exactly when the selection is replaceable.
        EXPECT_EQ(s->originalValue().has_value(), c.replaceable);
        EXPECT_EQ(s->appName(), "Editor");
    }
}

TEST(WritingSelection, ReplaceAndUndoCountUTF16UnitsAroundAstralCharacters)
{
    Desk d;
    // x is unit 0, the emoji units 1–2 and the space unit 3, so {4, 3} is "cat". Two cat emoji are
    // four units, hence the replacement range {4, 4}.
    auto f = d.field("x😀 cat y", {4, 3});
    const std::unique_ptr<WritingSelection> s = d.capture();
    ASSERT_TRUE(s && s->canReplace());
    EXPECT_EQ(s->text(), "cat");
    EXPECT_EQ(s->replace("🐈🐈"), std::nullopt);
    EXPECT_EQ(f->text, "x😀 🐈🐈 y");
    EXPECT_EQ(s->replacementValue(), "x😀 🐈🐈 y");
    EXPECT_EQ(s->replacementRange(), (TextRange{4, 4}));
    // Undo restores the captured text and clears replacementValue, so nothing is left to undo.
    EXPECT_EQ(s->undo(), std::nullopt);
    EXPECT_EQ(f->text, "x😀 cat y");
    EXPECT_EQ(s->replacementValue(), std::nullopt);
}

TEST(WritingSelection, ReplaceRefusesWhatChangedSinceCaptureAndWritesNothing)
{
    struct Case {
        const char* what;
        std::function<void(Desk&, FakeAccessibleText::Field&)> change;
        QString message;
    };
    const Case cases[] = {
        {"the app quit", [](Desk& d, auto&) { d.access.quit.insert(kPid); }, kChanged},
        {"secure input", [](Desk& d, auto&) { d.secure = true; }, kChanged},
        {"the focus moved to another field", [](Desk& d, auto&) {
             d.access.clearFocus(kPid);
             d.access.focus(kPid)->text = "other";
         }, kChanged},
        {"the focus left the app", [](Desk& d, auto&) { d.access.clearFocus(kPid); }, kChanged},
        {"the field was edited", [](Desk&, auto& f) { f.text = "hello world!"; }, kChanged},
        {"the selection moved", [](Desk&, auto& f) { f.selection = {0, 5}; }, kChanged},
        {"the whole text cannot be read now", [](Desk&, auto& f) { f.wholeTextReadable = false; }, kChanged},
        {"the field refuses writes", [](Desk&, auto& f) { f.refusesWrites = true; }, kUnsupported},
        {"the field is no longer editable", [](Desk&, auto& f) { f.editable = false; }, kUnsupported},
    };
    // Each case changes one thing after capture. An unchanged write count proves replace wrote
    // nothing. Changed text, focus or app gives kChanged; a field that cannot take the write gives
    // kUnsupported.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Desk d;
        auto f = d.field("hello world", {6, 5});
        const std::unique_ptr<WritingSelection> s = d.capture();
        ASSERT_TRUE(s && s->canReplace());
        c.change(d, *f);
        const int writes = f->writes;
        const std::optional<AssistantError> error = s->replace("there");
        ASSERT_TRUE(error);
        EXPECT_EQ(error->message, c.message);
        EXPECT_EQ(f->writes, writes);
        EXPECT_EQ(s->replacementValue(), std::nullopt);
    }
}

TEST(WritingSelection, TheReadBackDecidesWhetherAReplacementCountsAndCanBeUndone)
{
    struct Case {
        const char* what;
        std::function<void(FakeAccessibleText::Field&)> set;
        std::optional<QString> error;
        bool recorded;
    };
    const Case cases[] = {
        {"written as sent", [](auto&) {}, std::nullopt, true},
        {"the app normalised the text", [](auto& f) {
             f.normalise = [](const QString& t) { return QString(t).replace("\n", "\r\n"); };
         }, std::nullopt, false},
        {"the app took the call and changed nothing", [](auto& f) { f.ignoresWrites = true; }, kUnsupported, false},
    };
    // After writing, the field is read back. Only a read-back equal to what was sent is recorded.
    // Normalised text is not an error but cannot be undone; an ignored write is kUnsupported.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Desk d;
        auto f = d.field("hello world", {6, 5});
        const std::unique_ptr<WritingSelection> s = d.capture();
        c.set(*f);
        const std::optional<AssistantError> error = s->replace("there\nfriend");
        EXPECT_EQ(error ? std::optional<QString>(error->message) : std::nullopt, c.error);
        EXPECT_EQ(s->replacementValue().has_value(), c.recorded);
        if (!c.recorded) {
            EXPECT_EQ(s->undo()->message, kUndoFailed);
        }
    }
}

// A second replace meets text that no longer matches the capture. Undo after the user's edit is
// refused and leaves the edited text in place.
TEST(WritingSelection, ASecondReplaceAndAnUndoAfterAnEditAreRefused)
{
    Desk d;
    auto f = d.field("hello world", {6, 5});
    const std::unique_ptr<WritingSelection> s = d.capture();
    ASSERT_EQ(s->replace("there"), std::nullopt);
    EXPECT_EQ(s->replace("again")->message, kChanged);
    f->text += "!";
    EXPECT_EQ(s->undo()->message, kUndoFailed);
    EXPECT_EQ(f->text, "hello there!");
}

} // namespace
} // namespace pelko
