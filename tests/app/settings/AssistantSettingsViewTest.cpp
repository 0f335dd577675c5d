// The assistant settings on the offscreen platform: the provider picker, the section each
// provider shows, and the local server's address, model picker and model refresh, with the
// server's part played by hand.
#include "app/Settings/AssistantSettingsView.h"
#include "app/Settings/SettingAnchor.h"
#include "core/assistant/Intelligence.h"
#include "core/assistant/LocalModelEngine.h"
#include "support/UnreadyEngine.h"
#include "core/prefs/Preferences.h"
#include "support/EnglishLocale.h"
#include "support/PickerChoice.h"
#include "support/FakeStreamingHttp.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using test::choose;

using Provider = AssistantSettings::Provider;

class AssistantSettingsPage : public test::EnglishLocaleTest {
protected:
    // The three blocks that come from outside the view are plain widgets with distinct object
    // names, so a test can tell which provider's section is showing by reading
    // section()->objectName().
    std::unique_ptr<AssistantSettingsView> makeView()
    {
        AssistantSettingsView::Blocks blocks{
            .bundled = [] { return block("bundledBlock"); },
            .remote = [] { return block("remoteBlock"); },
            .claudeCode = [] { return block("claudeCodeBlock"); },
        };
        auto view = std::make_unique<AssistantSettingsView>(AssistantSettings(prefs), router, local, blocks);
        view->show();
        return view;
    }

    static std::unique_ptr<QWidget> block(const char* name)
    {
        auto widget = std::make_unique<QWidget>();
        widget->setObjectName(name);
        return widget;
    }

    // Reads the items in order, so a picker's whole contents can be checked against one list.
    static QStringList entries(const QComboBox* picker)
    {
        QStringList out;
        for (int i = 0; i < picker->count(); ++i)
            out << picker->itemText(i);
        return out;
    }

    // Answers the newest unanswered model listing with a status and a body.
    void answerListing(std::size_t index, int status, const QByteArray& body)
    {
        // An ASSERT in a void helper ends only this helper, not the test, so the caller's later
        // expectations still run and report against an unanswered request.
        ASSERT_LT(index, http.requests.size());
        auto& sent = *http.requests[index];
        // Confirms that the request being answered is a model listing, so a test cannot feed a
        // listing body to some other request by mistake.
        ASSERT_TRUE(sent.request.url.path().endsWith("/v1/models"));
        // The status, then the body, then the end, in the order a streamed reply arrives.
        sent.head(status);
        sent.data(body);
        sent.end();
    }

    // Builds an OpenAI-style list. For example, {"a","b"} gives
    // {"object":"list","data":[{"id":"a"},{"id":"b"}]} and an empty list gives "data":[]. Ids go
    // in unescaped, so they must hold no quotes or backslashes.
    static QByteArray listing(const QStringList& ids)
    {
        QByteArray body = "{\"object\":\"list\",\"data\":[";
        for (int i = 0; i < ids.size(); ++i)
            body += (i ? "," : "") + QByteArray("{\"id\":\"") + ids[i].toUtf8() + "\"}";
        return body + "]}";
    }

    test::FakeStreamingHttp http;
    test::UnreadyEngine system{"System model"};
    test::UnreadyEngine bundled{"Built-in model"};
    test::UnreadyEngine remote{"API model"};
    test::UnreadyEngine claudeCode{"Claude Code"};
    // Listings that this engine asks for go through the fake transport, so they show up in
    // http.requests and wait there for answerListing.
    LocalModelEngine local{AssistantSettings(prefs), http};
    // The router supplies the error wording that the view shows, so tests compare against
    // router.describe rather than a fixed sentence.
    Intelligence router{AssistantSettings(prefs), Intelligence::Engines{.system = system, .bundled = bundled,
                                                                      .local = local, .remote = remote,
                                                                      .claudeCode = claudeCode}};
};

TEST_F(AssistantSettingsPage, EachProviderIsStoredAtOnceAndShowsItsOwnSection)
{
    const auto view = makeView();
    QComboBox* picker = view->providerPicker();
    // The first entry is the setup placeholder. It is what shows while no provider is stored.
    EXPECT_EQ(entries(picker), QStringList({"Choose an assistant…", "Built-in model", "Local model server",
                                            "Cloud / API model", "Claude Code"}));
    EXPECT_EQ(picker->currentText(), "Choose an assistant…");

    struct Case {
        const char* entry;
        const char* stored;
        const char* section; // the block's name; empty for the view's own sections
    };
    // The order moves every time from one kind of section to another and ends on the placeholder,
    // which checks that the placeholder itself is stored as "setup".
    const Case cases[] = {
        {"Cloud / API model", "remote", "remoteBlock"},
        {"Claude Code", "claudeCode", "claudeCodeBlock"},
        {"Built-in model", "bundled", "bundledBlock"},
        {"Local model server", "local", ""},
        {"Choose an assistant…", "setup", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        choose(picker, c.entry);
        EXPECT_EQ(prefs.stringValue("assistantProvider"), QString(c.stored));
        // The local server and setup sections are built by the view itself, so their names are
        // empty. The other three are the named blocks from makeView.
        EXPECT_EQ(view->section()->objectName(), QString(c.section));
        // The address field exists only while the local server is chosen.
        EXPECT_EQ(view->serverField() != nullptr, QString(c.stored) == "local");
        // Counts visible direct children other than the picker and labels. A count of one proves
        // that switching hid or removed the previous section.
        int shown = 0;
        for (const QWidget* child : view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            shown += child != view->providerPicker() && child->isVisibleTo(view.get()) && !qobject_cast<const QLabel*>(child);
        EXPECT_EQ(shown, 1) << "only the chosen provider's section shows";
    }
    // The loop ends on the placeholder, so these are the setup section's labels, in layout order.
    QStringList texts;
    for (const QLabel* label : view->section()->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_EQ(texts, QStringList({"Choose how Pelko answers. Your draft stays in the palette and is only sent when "
                                  "you press Send.",
                                  "A local server needs a running model. API providers send your text to their "
                                  "service and may charge for usage."}));

    // A stored choice of the system's own model, which this platform lacks, shows the setup.
    prefs.setString("assistantProvider", "apple");
    // A new view reads the stored provider when it is built. "apple" has no entry here, so the
    // view falls back to the placeholder.
    const auto reopened = makeView();
    EXPECT_EQ(reopened->providerPicker()->currentText(), "Choose an assistant…");
}

TEST_F(AssistantSettingsPage, ChoosingTheLocalServerListsItsModelsAndPicksTheFirstWhenNoneIsSaved)
{
    const auto view = makeView();
    // Choosing the local server fetches at once. While the single request waits, the button is
    // disabled and reads "Checking…", and the picker holds only "Choose…".
    choose(view->providerPicker(), "Local model server");
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_TRUE(view->checking());
    EXPECT_EQ(view->refreshButton()->text(), "Checking…");
    EXPECT_FALSE(view->refreshButton()->isEnabled());
    EXPECT_EQ(entries(view->modelPicker()), QStringList({"Choose…"}));

    // The server lists llama3.2 first, but the picker shows gemma3:1b first. With no saved model,
    // that first picker entry is both selected and stored.
    answerListing(0, 200, listing({"llama3.2", "gemma3:1b"}));
    EXPECT_FALSE(view->checking());
    EXPECT_EQ(view->refreshButton()->text(), "Refresh Models");
    EXPECT_TRUE(view->refreshButton()->isEnabled());
    EXPECT_EQ(view->noteLabel()->text(), "2 models");
    EXPECT_EQ(prefs.stringValue("assistantModel"), QStringLiteral("gemma3:1b"));
    EXPECT_EQ(view->modelPicker()->currentText(), "gemma3:1b");
    EXPECT_EQ(entries(view->modelPicker()), QStringList({"gemma3:1b", "llama3.2"}));

    // The user's pick is stored as soon as it is made.
    choose(view->modelPicker(), "llama3.2");
    EXPECT_EQ(prefs.stringValue("assistantModel"), QStringLiteral("llama3.2"));
}

TEST_F(AssistantSettingsPage, RefreshOutcomesSetTheNoteAndLeaveASavedModelChosen)
{
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        QString note;
        QStringList entries;
    };
    // The saved "mine" stays as an entry even when the server does not list it. One listed model
    // gives "mine" followed by that model, while an empty list or a 404 leaves "mine" alone.
    const Case cases[] = {
        {"one model", 200, listing({"qwen2.5:1.5b"}), "1 model", {"mine", "qwen2.5:1.5b"}},
        {"an empty list", 200, listing({}),
         "The server is up but has no models. In the terminal: ollama pull gemma3:1b", {"mine"}},
        {"a 404", 404, "not here", "The model server answered with HTTP 404.", {"mine"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs.setString("assistantProvider", "local");
        prefs.setString("assistantModel", "mine");
        // Clearing the recorded requests makes this case's refresh request index 0 for
        // answerListing.
        http.requests.clear();
        const auto view = makeView();
        // A view opened with the local server already stored does not fetch. Only choosing the
        // provider or pressing the button does.
        EXPECT_TRUE(http.requests.empty()) << "nothing is fetched when the page opens";
        EXPECT_EQ(entries(view->modelPicker()), QStringList({"mine"}));
        view->refreshButton()->click();
        answerListing(0, c.status, c.body);
        EXPECT_EQ(view->noteLabel()->text(), c.note);
        EXPECT_FALSE(view->noteLabel()->isHidden());
        EXPECT_EQ(entries(view->modelPicker()), c.entries);
        EXPECT_EQ(view->modelPicker()->currentText(), "mine");
        EXPECT_EQ(prefs.stringValue("assistantModel"), QStringLiteral("mine"));
    }
}

TEST_F(AssistantSettingsPage, NothingListeningShowsTheRoutersWording)
{
    prefs.setString("assistantProvider", "local");
    const auto view = makeView();
    view->refreshButton()->click();
    ASSERT_EQ(http.requests.size(), 1u);
    // The request ends with a failure and no status, as a refused connection would.
    const HttpFailure failure{HttpFailure::Kind::cannotConnect, "Connection refused"};
    http.requests[0]->end(failure);
    // The note takes the router's wording for a transport failure. The picker keeps its
    // placeholder because nothing is saved, and the button is enabled again.
    EXPECT_EQ(view->noteLabel()->text(), router.describe(AssistantError::transportFailure(failure)));
    EXPECT_EQ(entries(view->modelPicker()), QStringList({"Choose…"}));
    EXPECT_TRUE(view->refreshButton()->isEnabled());
}

TEST_F(AssistantSettingsPage, OnlyTheNewestOfTwoOverlappingRefreshesIsShown)
{
    prefs.setString("assistantProvider", "local");
    const auto view = makeView();
    view->refreshButton()->click();
    // Switching to the local server again while the first refresh runs starts a second one.
    choose(view->providerPicker(), "Local model server");
    ASSERT_EQ(http.requests.size(), 2u);

    // The newer request is answered first, which ends the checking state.
    answerListing(1, 200, listing({"newer"}));
    EXPECT_EQ(view->noteLabel()->text(), "1 model");
    EXPECT_FALSE(view->checking());
    // The older answer comes in later and is ignored: the note, the picker and the stored model
    // all keep the newer result.
    answerListing(0, 200, listing({"older-a", "older-b"}));
    EXPECT_EQ(view->noteLabel()->text(), "1 model");
    EXPECT_EQ(entries(view->modelPicker()), QStringList({"newer"}));
    EXPECT_EQ(prefs.stringValue("assistantModel"), QStringLiteral("newer"));
}

TEST_F(AssistantSettingsPage, TheAddressIsStoredOnReturnAndShownInItsStoredForm)
{
    prefs.setString("assistantProvider", "local");
    const auto view = makeView();
    QLineEdit* field = view->serverField();
    // With nothing stored, the field shows the default address as text as well as placeholder.
    EXPECT_EQ(field->text(), "http://localhost:11434");
    EXPECT_EQ(field->placeholderText(), "http://localhost:11434");

    struct Case {
        const char* typed;
        const char* shown;
        const char* stored;
    };
    // Text typed and then committed is trimmed before it is stored. Blank or whitespace-only text
    // is stored as an empty string, and the field then shows the default address again.
    const Case cases[] = {
        {"  127.0.0.1:8080\t", "127.0.0.1:8080", "127.0.0.1:8080"},
        {"", "http://localhost:11434", ""},
        {"   ", "http://localhost:11434", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->setText(c.typed);
        // setText does not emit textEdited, so the signal is emitted by hand to look like typing.
        emit field->textEdited(c.typed);
        // value_or("(none)") keeps an absent key apart from a stored empty string, so the check
        // demands that the key stays absent.
        EXPECT_EQ(prefs.stringValue("assistantEndpoint").value_or("(none)"), "(none)")
            << "typing alone writes nothing";
        emit field->returnPressed();
        EXPECT_EQ(field->text(), QString(c.shown));
        EXPECT_EQ(prefs.stringValue("assistantEndpoint"), QString(c.stored));
        // Removing the key lets the next case's "typing alone writes nothing" check start from an
        // absent key again.
        prefs.remove("assistantEndpoint");
    }

    // The refresh button commits the address before it asks.
    field->setText("127.0.0.1:1234");
    emit field->textEdited(field->text());
    view->refreshButton()->click();
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(http.requests[0]->request.url.toString(), "http://127.0.0.1:1234/v1/models");
    EXPECT_EQ(prefs.stringValue("assistantEndpoint"), QStringLiteral("127.0.0.1:1234"));
}

TEST_F(AssistantSettingsPage, ThePickersAndFieldsCarryTheirSearchAnchors)
{
    prefs.setString("assistantProvider", "local");
    const auto view = makeView();
    QStringList labels;
    for (const SettingAnchor* anchor : SettingAnchor::within(view.get()))
        labels << anchor->label();
    // The local server is stored, so the server and model anchors exist alongside the provider
    // picker's anchor, and they come in this order.
    EXPECT_EQ(labels, QStringList({"Answers come from", "Server", "Model"}));
}

TEST_F(AssistantSettingsPage, AnAnswerAfterThePageClosedChangesNothing)
{
    prefs.setString("assistantProvider", "local");
    auto view = makeView();
    view->refreshButton()->click();
    // The view is destroyed while its request is still waiting.
    view.reset();
    // The late answer still reaches the engine's request, but no model may be stored once the view
    // is gone.
    answerListing(0, 200, listing({"late"}));
    EXPECT_FALSE(prefs.stringValue("assistantModel").has_value());
}

} // namespace
} // namespace pelko
