/*
 * Binds the engine picker and the template field straight to two preference keys. Each user change
 * writes its key, then sync() reads both keys back and sets the picker, the field and whether the
 * template row and the warning show. sync() also runs when the view is built and each time it is
 * shown, so values changed elsewhere appear when the page returns.
 */
#include "app/Settings/WebSearchSettingsView.h"

#include "app/Settings/SettingAnchor.h"
#include "app/Settings/SettingsControls.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/websearch/WebSearchEngine.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace pelko {

namespace {

const QString kEngineKey = QStringLiteral("webSearchEngine");
const QString kTemplateKey = QStringLiteral("webSearchTemplate");

} // namespace

WebSearchSettingsView::WebSearchSettingsView(Preferences& prefs, QWidget* parent) : QWidget(parent), m_prefs(prefs)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    const QString engineLabel = Localization::string(QStringLiteral("Search engine"));
    m_engine = new QComboBox(this);
    m_engine->setObjectName(QStringLiteral("webSearchEngine"));
    for (WebSearchEngine engine : WebSearchEngines::allCases())
        m_engine->addItem(WebSearchEngines::label(engine), WebSearchEngines::rawValue(engine));
    form->addRow(engineLabel, settingAnchor(m_engine, engineLabel));

    const QString templateLabel = Localization::string(QStringLiteral("Search URL"));
    m_templateLabel = new QLabel(templateLabel, this);
    m_template = new QLineEdit(this);
    m_template->setObjectName(QStringLiteral("webSearchTemplate"));
    m_template->setPlaceholderText(QStringLiteral("https://search.example.com/search?q={query}"));
    form->addRow(m_templateLabel, settingAnchor(m_template, templateLabel));

    m_warning = SettingsControls::captionLabel(Localization::string(QStringLiteral("Use an HTTPS URL containing {query}.")), this);
    m_warning->setObjectName(QStringLiteral("webSearchWarning"));
    QPalette warningColours = m_warning->palette();
    // The warning uses the same orange as StatusDot::problem().
    warningColours.setColor(QPalette::WindowText, QColor(255, 149, 0));
    m_warning->setPalette(warningColours);
    layout->addWidget(m_warning);

    QLabel* note = SettingsControls::captionLabel(
        Localization::string(QStringLiteral(
            "Web searches open in your default browser. This changes Pelko’s search engine, not the browser’s own settings.")),
        this);
    note->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(note);

    connect(m_engine, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is -1 only when the picker has no current item; nothing is stored then.
        if (index >= 0)
            m_prefs.setString(kEngineKey, m_engine->itemData(index).toString());
        sync();
    });
    // textEdited fires only for user edits, so the setText inside sync() does not loop back here.
    connect(m_template, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_prefs.setString(kTemplateKey, text);
        sync();
    });
    sync();
}

void WebSearchSettingsView::showEvent(QShowEvent* event)
{
    sync();
    QWidget::showEvent(event);
}

void WebSearchSettingsView::sync()
{
    const QString raw = m_prefs.stringValue(kEngineKey).value_or(QString());
    // A missing or unknown stored value falls back to Google, and the picker shows that engine
    // without writing it.
    const WebSearchEngine engine = WebSearchEngines::fromRawValue(raw).value_or(WebSearchEngine::google);
    const QString stored = m_prefs.stringValue(kTemplateKey).value_or(QString());
    {
        // Signals are blocked so that setting the index does not emit currentIndexChanged and
        // store the value just read.
        const QSignalBlocker blockPicker(m_engine);
        m_engine->setCurrentIndex(m_engine->findData(WebSearchEngines::rawValue(engine)));
    }
    // The strings are compared first, so setText, which moves the caret, does not run on every
    // keystroke.
    if (m_template->text() != stored)
        m_template->setText(stored);

    const bool custom = engine == WebSearchEngine::custom;
    m_templateLabel->setVisible(custom);
    m_template->setVisible(custom);
    // The warning shows only for the custom engine, and only when building an address for the
    // query "test" from the stored template yields none.
    m_warning->setVisible(custom && !WebSearchEngines::url(WebSearchEngine::custom, QStringLiteral("test"), stored));
}

} // namespace pelko
