// The web-search settings on the offscreen platform: the engine picker, the custom template
// field and its warning, and the keys they write.
#include "app/Settings/SettingAnchor.h"
#include "app/Settings/WebSearchSettingsView.h"
#include "core/prefs/Preferences.h"
#include "support/EnglishLocale.h"
#include "support/KeyTyping.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using WebSearchSettings = test::EnglishLocaleTest;

using test::typeOver;

TEST_F(WebSearchSettings, TheWarningFollowsTheCustomTemplateAsItIsTyped)
{
    WebSearchSettingsView view(prefs);
    view.show();
    QComboBox* picker = view.enginePicker();
    QLineEdit* field = view.templateField();
    QStringList labels;
    for (int i = 0; i < picker->count(); ++i)
        labels << picker->itemText(i);
    EXPECT_EQ(labels, QStringList({"Google", "DuckDuckGo", "Bing", "Brave Search", "Ecosia", "Kagi", "Custom"}));
    EXPECT_EQ(picker->currentText(), "Google");
    EXPECT_TRUE(field->isHidden());
    EXPECT_TRUE(view.warning()->isHidden());
    EXPECT_EQ(field->placeholderText(), "https://search.example.com/search?q={query}");

    picker->setCurrentIndex(picker->findText("Custom"));
    EXPECT_EQ(prefs.stringValue("webSearchEngine"), QStringLiteral("custom"));
    EXPECT_FALSE(field->isHidden());
    EXPECT_FALSE(view.warning()->isHidden());
    EXPECT_EQ(view.warning()->text(), "Use an HTTPS URL containing {query}.");

    struct Step {
        const char* typed;
        bool warns;
    };
    const Step steps[] = {
        {"https://search.example.org/?q={query}", false},
        {"http://search.example.org/?q={query}", true},
        {"https://{query}.example.org/", false}, // the test query becomes part of the host
        {"https://search.example.org/?q={query", true},
        {"https://u:p@search.example.org/?q={query}", true},
    };
    for (const Step& step : steps) {
        typeOver(field, QString::fromUtf8(step.typed));
        EXPECT_EQ(prefs.stringValue("webSearchTemplate"), QString::fromUtf8(step.typed));
        EXPECT_EQ(!view.warning()->isHidden(), step.warns) << step.typed;
    }

    // Another engine hides the field and the warning and keeps the template.
    picker->setCurrentIndex(picker->findText("Kagi"));
    EXPECT_EQ(prefs.stringValue("webSearchEngine"), QStringLiteral("kagi"));
    EXPECT_TRUE(field->isHidden());
    EXPECT_TRUE(view.warning()->isHidden());
    EXPECT_EQ(prefs.stringValue("webSearchTemplate"), QStringLiteral("https://u:p@search.example.org/?q={query}"));
}

TEST_F(WebSearchSettings, TheViewShowsWhatIsStoredAndMarksItsControlsForTheSettingsSearch)
{
    prefs.setString("webSearchEngine", "custom");
    prefs.setString("webSearchTemplate", "https://search.example.org/?q={query}");
    WebSearchSettingsView view(prefs);
    view.show();
    EXPECT_EQ(view.enginePicker()->currentText(), "Custom");
    EXPECT_EQ(view.templateField()->text(), "https://search.example.org/?q={query}");
    EXPECT_TRUE(view.warning()->isHidden());

    QStringList anchors;
    for (const SettingAnchor* anchor : SettingAnchor::within(&view))
        anchors << anchor->label();
    EXPECT_EQ(anchors, QStringList({"Search engine", "Search URL"}));

    // An engine that is not known reads as Google.
    prefs.setString("webSearchEngine", "altavista");
    WebSearchSettingsView other(prefs);
    EXPECT_EQ(other.enginePicker()->currentText(), "Google");
}

} // namespace
} // namespace pelko
