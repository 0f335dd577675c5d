// The cloud engine's settings block on the offscreen platform, over the real keychain on a
// keyring in memory: edits stay in the view until Save, Save stores a configuration only with a
// key for it, and every outcome is the note line.
#include "app/Assistant/CloudKeychain.h"
#include "app/Settings/CloudSettingsView.h"
#include "app/Settings/SettingAnchor.h"
#include "core/assistant/CloudSettings.h"
#include "support/UnreadyEngine.h"
#include "core/prefs/Preferences.h"
#include "platform/fake/FakeSecretStore.h"
#include "support/EnglishLocale.h"
#include "support/PickerChoice.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using test::choose;

// Expected note whenever Save turns the input down. In the table below that happens for a blank
// key with none stored, a model of only spaces, an http endpoint, and a key with a line break
// inside it.
const QString kConfigurationText =
    "Set the API provider, model ID and API key in Settings › Assistant & Translation. Custom endpoints must use HTTPS.";
// Expected note when the keyring refuses access. It is checked after both Save and Remove.
const QString kKeychainText =
    "Could not access the API key in the system keychain. Unlock your keychain and try again.";

// Each test builds its view over the fixture's own settings and keychain. What the view writes can
// then be read back through settings.configuration() and keychain.read. The fake store is reached
// directly to clear its items or to make it unavailable.
class CloudBlock : public test::EnglishLocaleTest {
protected:
    std::unique_ptr<CloudSettingsView> makeView()
    {
        // The view shares the settings and keychain the assertions inspect, so nothing is copied
        // between the view and the checks.
        auto view = std::make_unique<CloudSettingsView>(settings, keychain);
        // The view is shown so that the URL field and note line get a real hidden or visible state
        // to compare.
        view->show();
        return view;
    }

    // setText alone does not emit textEdited. Emitting it by hand runs whatever the view connects
    // to user edits, just as typing would.
    static void type(QLineEdit* field, const QString& text)
    {
        field->setText(text);
        emit field->textEdited(text);
    }

    // keychain.read returns a variant, and get_if picks its optional<QString> alternative. Any
    // other alternative also becomes nullopt, so a failed read and a missing key compare the same
    // here.
    std::optional<QString> storedKey(const CloudConfiguration& config) const
    {
        const CloudKeychain::Read read = keychain.read(config);
        const auto* key = std::get_if<std::optional<QString>>(&read);
        return key ? *key : std::nullopt;
    }

    FakeSecretStore store;
    CloudKeychain keychain{store};
    test::UnreadyEngine engine{"API model"};
    // prefs is not declared in this class, so it comes from the base fixture. CloudSettings writes
    // the saved configuration there under CloudSettings::kKey.
    CloudSettings settings{AssistantSettings(prefs), engine};
};

// Each row starts from an empty keyring and no stored configuration. A key or configuration saved
// by one row therefore never reaches the next.
TEST_F(CloudBlock, SaveChecksThenStoresTheKeyAndOnlyThenTheConfiguration)
{
    // note is the exact text the note line must show after Save. stored says whether a
    // configuration must then exist in prefs.
    struct Case {
        const char* name;
        const char* vendor;
        const char* url;
        const char* model;
        const char* key;
        bool keyStoredBefore;
        QString note;
        bool stored;
    };
    // Trimming example: the first row types model "  gpt-4o \n" and key " sk-new\n". The model
    // field then shows "gpt-4o" and the keyring holds "sk-new". "sk-a\nb" is still rejected
    // because its break lies inside the key, not at an end.
    const Case cases[] = {
        {"a new key", "OpenAI (ChatGPT)", "", "  gpt-4o \n", " sk-new\n", false, "Saved. Use ask in the palette.", true},
        {"a blank key with one stored", "OpenAI (ChatGPT)", "", "gpt-4o", "", true, "Saved. Use ask in the palette.",
         true},
        {"a blank key with none stored", "OpenAI (ChatGPT)", "", "gpt-4o", "", false, kConfigurationText, false},
        {"a model of spaces", "Anthropic (Claude)", "", "   ", "sk-x", false, kConfigurationText, false},
        {"an http endpoint", "Custom · OpenAI compatible", "http://llm.example/v1/chat/completions", "m", "sk-x",
         false, kConfigurationText, false},
        {"a key with a line break inside", "xAI (Grok)", "", "grok-2", "sk-a\nb", false, kConfigurationText, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are reset before each row: the stored configuration and every key in the fake
        // store.
        prefs.remove(CloudSettings::kKey);
        store.items.clear();
        const auto view = makeView();
        choose(view->vendorPicker(), c.vendor);
        // Only the custom-endpoint row has a URL. An empty url string skips typing into the field.
        if (*c.url)
            type(view->urlField(), c.url);
        type(view->modelField(), c.model);
        // The old key is saved under the configuration the view shows once vendor, URL and model
        // are typed. A later blank key field then finds it under that same configuration.
        if (c.keyStoredBefore) {
            ASSERT_EQ(keychain.save("sk-old", view->configuration()), std::nullopt);
        }
        type(view->keyField(), c.key);

        view->saveButton()->click();
        EXPECT_EQ(view->noteLabel()->text(), c.note);
        EXPECT_FALSE(view->noteLabel()->isHidden());
        // This holds for rejected rows too. The "model of spaces" row must leave the field empty,
        // so the model is trimmed whether or not Save succeeds.
        EXPECT_EQ(view->modelField()->text(), QString(c.model).trimmed()) << "the field shows the trimmed model";
        // A configuration is in prefs exactly when the row expects Save to succeed.
        EXPECT_EQ(prefs.dataValue(CloudSettings::kKey).has_value(), c.stored);
        if (c.stored) {
            EXPECT_EQ(settings.configuration(), view->configuration());
            // With a blank key field, the key already stored for the configuration stays. With a
            // typed key, that key is what the keyring holds.
            EXPECT_EQ(storedKey(view->configuration()), c.keyStoredBefore ? "sk-old" : "sk-new");
            // After a successful Save the typed key is wiped from the field.
            EXPECT_TRUE(view->keyField()->text().isEmpty());
        }
    }
}

// The keyring is locked only after typing, so the failure comes from Save's keychain access. No
// configuration may be stored without its key.
TEST_F(CloudBlock, ALockedKeyringIsTheNoteAndNothingIsStored)
{
    const auto view = makeView();
    type(view->modelField(), "gpt-4o");
    type(view->keyField(), "sk-new");
    // From here on the fake store refuses access with this reason. The keychain note on Save and
    // on Remove comes from that refusal.
    store.unavailable = "the collection is locked";
    view->saveButton()->click();
    EXPECT_EQ(view->noteLabel()->text(), kKeychainText);
    EXPECT_FALSE(prefs.dataValue(CloudSettings::kKey).has_value());
    view->removeButton()->click();
    EXPECT_EQ(view->noteLabel()->text(), kKeychainText);
}

TEST_F(CloudBlock, AnotherVendorEmptiesTheModelKeyAndNoteButKeepsTheCustomURL)
{
    const auto view = makeView();
    choose(view->vendorPicker(), "Custom · OpenAI compatible");
    // The URL field is visible only for the custom vendor. The test later checks it hides again
    // under another vendor.
    EXPECT_FALSE(view->urlField()->isHidden());
    type(view->urlField(), "https://llm.example/v1/chat/completions");
    type(view->modelField(), "local-model");
    type(view->keyField(), "sk-typed");
    view->saveButton()->click();
    // ASSERT stops here if this first Save fails. The later checks rely on a saved custom
    // endpoint.
    ASSERT_EQ(view->noteLabel()->text(), "Saved. Use ask in the palette.");

    // Changing vendor empties the model and key fields and hides the note. The custom URL is kept
    // for when the custom vendor is picked again.
    choose(view->vendorPicker(), "Anthropic (Claude)");
    EXPECT_TRUE(view->urlField()->isHidden());
    EXPECT_TRUE(view->modelField()->text().isEmpty());
    EXPECT_TRUE(view->keyField()->text().isEmpty());
    EXPECT_TRUE(view->noteLabel()->isHidden());
    choose(view->vendorPicker(), "Custom · OpenAI compatible");
    EXPECT_EQ(view->urlField()->text(), "https://llm.example/v1/chat/completions");

    // Editing the URL selects another key: the typed key and the note go.
    type(view->keyField(), "sk-other");
    // An http URL gives no valid endpoint, so there is no configuration whose key Remove could
    // delete. The button is disabled until the URL uses https again.
    type(view->urlField(), "http://llm.example/v1/chat/completions");
    EXPECT_TRUE(view->keyField()->text().isEmpty());
    EXPECT_FALSE(view->removeButton()->isEnabled()) << "no endpoint without https";
    type(view->urlField(), "https://other.example/v1/chat/completions");
    EXPECT_TRUE(view->removeButton()->isEnabled());
}

TEST_F(CloudBlock, RemoveDeletesTheShownConfigurationsKeyAndLeavesTheStoredConfiguration)
{
    // The key and configuration are stored before the view exists. The view must therefore load
    // what it shows from settings and never from the keyring.
    const CloudConfiguration saved{CloudVendor::anthropic, "claude-x", ""};
    ASSERT_EQ(keychain.save("sk-saved", saved), std::nullopt);
    settings.setConfiguration(saved);
    const auto view = makeView();
    EXPECT_EQ(view->vendorPicker()->currentText(), "Anthropic (Claude)");
    EXPECT_EQ(view->modelField()->text(), "claude-x");
    EXPECT_TRUE(view->keyField()->text().isEmpty()) << "never filled from the keyring";
    EXPECT_EQ(view->keyField()->echoMode(), QLineEdit::Password);

    // Remove deletes only the key for the configuration on screen. The configuration in settings
    // stays as it was.
    view->removeButton()->click();
    EXPECT_EQ(view->noteLabel()->text(), "Key removed from the system keychain.");
    EXPECT_EQ(storedKey(saved), std::nullopt);
    EXPECT_EQ(settings.configuration(), saved);
    // Removing again, with no key left, says the same.
    view->removeButton()->click();
    EXPECT_EQ(view->noteLabel()->text(), "Key removed from the system keychain.");

    // QStringList compares in order, so the anchors must come back from within() in the order
    // listed below.
    QStringList anchors;
    for (const SettingAnchor* anchor : SettingAnchor::within(view.get()))
        anchors << anchor->label();
    EXPECT_EQ(anchors, QStringList({"API provider", "Chat completions URL", "Model ID", "Save API Settings",
                                    "Remove API Key"}));
}

} // namespace
} // namespace pelko
