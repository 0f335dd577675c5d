#pragma once

#include "core/assistant/CloudConfiguration.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pelko {

class CloudKeychain;
class CloudSettings;

// The cloud engine's settings: the vendor, a custom endpoint's URL, the model and the API key.
// Edits stay in the view until Save, which checks them, stores the key in the keyring, reads it
// back and only then stores the configuration; the key field is never filled from the keyring.
// Every outcome is the note line under the buttons.
class CloudSettingsView final : public QWidget {
    Q_OBJECT
public:
    // Both outlive the view.
    CloudSettingsView(CloudSettings& settings, CloudKeychain& keychain, QWidget* parent = nullptr);

    static QString savedText() { return QStringLiteral("Saved. Use ask in the palette."); }
    static QString removedText() { return QStringLiteral("Key removed from the system keychain."); }

    void save();
    void removeKey();

    // The configuration being edited.
    const CloudConfiguration& configuration() const { return m_config; }
    QComboBox* vendorPicker() const { return m_vendor; }
    QLineEdit* urlField() const { return m_url; }
    QLineEdit* modelField() const { return m_model; }
    QLineEdit* keyField() const { return m_key; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* removeButton() const { return m_remove; }
    QLabel* noteLabel() const { return m_note; }

private:
    void vendorChosen(int index);
    void setNote(const QString& note);
    // Shows the URL row for a custom endpoint only, and Remove only with an endpoint.
    void sync();

    CloudSettings& m_settings;
    CloudKeychain& m_keychain;
    CloudConfiguration m_config;

    QComboBox* m_vendor = nullptr;
    QLabel* m_urlLabel = nullptr;
    QLineEdit* m_url = nullptr;
    QLineEdit* m_model = nullptr;
    QLineEdit* m_key = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_remove = nullptr;
    QLabel* m_note = nullptr;
};

} // namespace pelko
