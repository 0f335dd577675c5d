#pragma once

#include "core/assistant/AssistantSettings.h"
#include "core/assistant/ModelHubCache.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pelko {

class BuiltinCommandsCache;
class NotificationCenter;
class Preferences;

// The downloadable on-device models: the fixed catalogue, the user's choice among them
// ("bundledModel") and what the models folder holds of each. A value is cheap to make; every
// read goes to the preferences store and the folder. Main thread.
class BundledModel {
public:
    struct Choice {
        // The repository on the model hub, "owner/name".
        QString id;
        QString name;
        // One sentence shown under the picker.
        QString note;
        // The download's size in megabytes of 1000 × 1000 bytes; for labels only.
        int megabytes = 0;
        // Tokens that end generation besides the model's own end token.
        QStringList extraEOSTokens;

        // "880 MB" below 1000 megabytes, else gigabytes with one decimal ("1.2 GB"); untranslated.
        QString sizeLabel() const;

        bool operator==(const Choice&) const = default;
    };

    static constexpr const char* kChoiceKey = "bundledModel";

    // The catalogue, in the order the picker shows it.
    static const std::vector<Choice>& choices();
    // The second row, Qwen 2.5 1.5B.
    static const Choice& defaultChoice();

    // `requiredFiles`: what a snapshot must hold to count as downloaded (the runtime's).
    BundledModel(Preferences& prefs, NotificationCenter* notifications, BuiltinCommandsCache* builtinCache,
                 QString modelsFolder, QStringList requiredFiles);

    // The stored choice; the default when nothing or an id outside the catalogue is stored
    // (nothing is written back then).
    Choice choice() const;
    // Stores the choice's id and posts the assistant settings' change.
    void setChoice(const Choice& choice);

    // Whether refs/main of the choice's repository names a snapshot that holds the required files.
    bool isDownloaded(const Choice& choice) const { return snapshotFolder(choice).has_value(); }
    std::optional<QString> snapshotFolder(const Choice& choice) const;
    // What the choice's repository folder takes: its regular files; 0 for an invalid id.
    qint64 bytesOnDisk(const Choice& choice) const;
    // Deletes the choice's repository folder; nothing for an invalid id. True when it is gone.
    bool deleteFolder(const Choice& choice) const;
    // Posts the assistant settings' change.
    void announceChange() const { m_settings.announceChange(); }

    const ModelHubCache& cache() const { return m_cache; }
    const QStringList& requiredFiles() const { return m_requiredFiles; }

private:
    Preferences* m_prefs;
    AssistantSettings m_settings;
    ModelHubCache m_cache;
    QStringList m_requiredFiles;
};

} // namespace pelko
