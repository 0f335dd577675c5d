/*
 * Builds the cloud API form around m_config, a copy of the stored configuration; the vendor
 * picker, the URL field and the model field edit only that copy. Choosing another vendor or
 * editing the custom URL clears the typed key and the note, then sync updates the rows. save trims
 * the model, requires an endpoint and a model, writes any typed key to the keychain and reads the
 * key back. It stores the configuration only when a non-empty key comes back. removeKey deletes
 * the keychain entry for the edited endpoint and resets the engine. setNote shows each outcome and
 * hides the line when the text is empty.
 */
#include "app/Settings/CloudSettingsView.h"

#include "app/Assistant/CloudKeychain.h"
#include "app/Settings/SettingAnchor.h"
#include "app/Settings/SettingsControls.h"
#include "core/assistant/CloudSettings.h"
#include "core/i18n/Localization.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelko {

namespace {

// One text covers every incomplete configuration: a missing endpoint, an empty model or no stored
// key.
QString configurationText()
{
    return CloudFailure::of(CloudFailure::Kind::configuration).message();
}

} // namespace

CloudSettingsView::CloudSettingsView(CloudSettings& settings, CloudKeychain& keychain, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_keychain(keychain), m_config(settings.configuration())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    const QString vendorLabel = Localization::string(QStringLiteral("API provider"));
    m_vendor = new QComboBox(this);
    m_vendor->setObjectName(QStringLiteral("cloudVendor"));
    // Each item carries its vendor's raw value as data, so findData and itemData map between
    // picker indexes and vendors.
    for (CloudVendor vendor : kAllCloudVendors)
        m_vendor->addItem(CloudVendors::label(vendor), CloudVendors::rawValue(vendor));
    // If the stored vendor's raw value matches no item, findData gives -1 and the picker shows no
    // selection.
    m_vendor->setCurrentIndex(m_vendor->findData(CloudVendors::rawValue(m_config.vendor)));
    form->addRow(vendorLabel, settingAnchor(m_vendor, vendorLabel));
    // activated fires only on a user's choice, not on the setCurrentIndex above, so building the
    // form clears nothing.
    connect(m_vendor, &QComboBox::activated, this, &CloudSettingsView::vendorChosen);

    const QString urlLabel = Localization::string(QStringLiteral("Chat completions URL"));
    m_urlLabel = new QLabel(urlLabel, this);
    m_url = new QLineEdit(m_config.customURL, this);
    m_url->setObjectName(QStringLiteral("cloudCustomURL"));
    m_url->setPlaceholderText(QStringLiteral("https://llm.example.com/v1/chat/completions"));
    form->addRow(m_urlLabel, settingAnchor(m_url, urlLabel));
    // A key belongs to an endpoint, so a new URL drops any typed key and the old note. sync then
    // re-enables Remove only if the new URL yields an endpoint.
    connect(m_url, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_config.customURL = text;
        m_key->clear();
        setNote(QString());
        sync();
    });

    const QString modelLabel = Localization::string(QStringLiteral("Model ID"));
    m_model = new QLineEdit(m_config.model, this);
    m_model->setObjectName(QStringLiteral("cloudModel"));
    m_model->setPlaceholderText(Localization::string(QStringLiteral("Exact model ID from your API provider")));
    form->addRow(modelLabel, settingAnchor(m_model, modelLabel));
    // Model edits only update the copy; the trimming happens in save.
    connect(m_model, &QLineEdit::textEdited, this, [this](const QString& text) { m_config.model = text; });

    m_key = new QLineEdit(this);
    m_key->setObjectName(QStringLiteral("cloudKey"));
    m_key->setEchoMode(QLineEdit::Password);
    // The field is never filled from the keychain, so a blank field means keeping whatever key is
    // saved.
    m_key->setPlaceholderText(Localization::string(QStringLiteral("Leave blank to keep a saved key for this endpoint")));
    form->addRow(Localization::string(QStringLiteral("API key")), m_key);

    auto* buttons = new QHBoxLayout;
    const QString saveLabel = Localization::string(QStringLiteral("Save API Settings"));
    m_save = new QPushButton(saveLabel, this);
    m_save->setObjectName(QStringLiteral("cloudSave"));
    buttons->addWidget(settingAnchor(m_save, saveLabel), 0, Qt::AlignVCenter);
    const QString removeLabel = Localization::string(QStringLiteral("Remove API Key"));
    m_remove = new QPushButton(removeLabel, this);
    m_remove->setObjectName(QStringLiteral("cloudRemoveKey"));
    QPalette destructive = m_remove->palette();
    // Red button text marks the action as destructive.
    destructive.setColor(QPalette::ButtonText, QColor(255, 59, 48));
    m_remove->setPalette(destructive);
    buttons->addWidget(settingAnchor(m_remove, removeLabel), 0, Qt::AlignVCenter);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(m_save, &QPushButton::clicked, this, &CloudSettingsView::save);
    connect(m_remove, &QPushButton::clicked, this, &CloudSettingsView::removeKey);

    m_note = SettingsControls::secondaryCaption(QString(), this);
    m_note->setObjectName(QStringLiteral("cloudNote"));
    m_note->hide();
    layout->addWidget(m_note);

    layout->addWidget(SettingsControls::secondaryCaption(
        Localization::string(QStringLiteral(
            "Prompts, selected clipboard text and conversation context are sent to the provider you choose. API usage "
            "is billed by that provider; a consumer ChatGPT, Claude or Grok subscription may not include API access. "
            "Keys stay in the system keychain and are excluded from Pelko backups.")),
        this));
    // Sets the URL row's visibility and the Remove button's state before the form is first shown.
    sync();
}

void CloudSettingsView::vendorChosen(int index)
{
    const std::optional<CloudVendor> vendor = CloudVendors::named(m_vendor->itemData(index).toString());
    // Choosing the vendor already in use returns early and keeps the model and any typed key.
    if (!vendor || *vendor == m_config.vendor)
        return;
    // Another vendor names its models differently and needs its own key; a typed custom URL
    // stays for when the custom endpoint is chosen again.
    m_config.vendor = *vendor;
    m_config.model.clear();
    m_model->clear();
    m_key->clear();
    setNote(QString());
    sync();
}

void CloudSettingsView::save()
{
    m_config.model = m_config.model.trimmed();
    m_model->setText(m_config.model);
    // Without an endpoint or with an empty model, nothing reaches the keychain or the stored
    // settings.
    if (!m_config.endpoint() || m_config.model.isEmpty()) {
        setNote(configurationText());
        return;
    }
    const QString key = m_key->text().trimmed();
    // A blank key skips the write, so the read below finds a key saved earlier for this endpoint.
    if (!key.isEmpty()) {
        if (const std::optional<CloudFailure> failure = m_keychain.save(key, m_config)) {
            setNote(failure->message());
            return;
        }
    }
    // The key is read back even right after writing it, so the configuration is stored only once
    // the keychain actually returns a key. The result holds either a failure or an optional key.
    const CloudKeychain::Read stored = m_keychain.read(m_config);
    if (const auto* failure = std::get_if<CloudFailure>(&stored)) {
        setNote(failure->message());
        return;
    }
    const std::optional<QString>& storedKey = std::get<std::optional<QString>>(stored);
    // A missing or empty key counts as an incomplete configuration and leaves the stored
    // configuration unchanged.
    if (!storedKey || storedKey->isEmpty()) {
        setNote(configurationText());
        return;
    }
    // The edited copy reaches the stored settings only here. The key field is then emptied, so the
    // secret does not stay in the widget.
    m_settings.setConfiguration(m_config);
    m_key->clear();
    setNote(savedText());
}

void CloudSettingsView::removeKey()
{
    // Removal uses the edited copy's endpoint, which can differ from the stored configuration's
    // when edits are unsaved.
    if (const std::optional<CloudFailure> failure = m_keychain.remove(m_config)) {
        setNote(failure->message());
        return;
    }
    m_key->clear();
    // The engine is reset only after the keychain removal succeeds.
    m_settings.resetEngine();
    setNote(removedText());
}

void CloudSettingsView::setNote(const QString& note)
{
    m_note->setText(note);
    // An empty note hides the line altogether.
    m_note->setVisible(!note.isEmpty());
}

void CloudSettingsView::sync()
{
    const bool custom = m_config.vendor == CloudVendor::custom;
    m_urlLabel->setVisible(custom);
    m_url->setVisible(custom);
    // Remove is enabled only while the edited copy yields an endpoint.
    m_remove->setEnabled(m_config.endpoint().has_value());
}

} // namespace pelko
