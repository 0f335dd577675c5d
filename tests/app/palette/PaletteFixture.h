#pragma once

#include "app/Model/PaletteEnvironment.h"
#include "app/Model/PaletteModel.h"
#include "core/prefs/Preferences.h"
#include "core/search/BuiltinCommandsCache.h"
#include "core/storage/AppStores.h"
#include "core/util/FakeClock.h"
#include "core/util/ManualScheduler.h"
#include "core/util/NotificationCenter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

namespace pelko::test {

inline ResultItem row(const QString& id, const QString& title = {}, std::optional<QString> usageKey = {})
{
    return ResultItem{.id = id, .title = title.isEmpty() ? id : title, .icon = ItemIcon::symbol("doc"),
                      .usageKey = std::move(usageKey), .action = ResultItem::Action::run([] {})};
}

inline std::vector<QString> ids(const std::vector<ResultItem>& rows)
{
    std::vector<QString> out;
    for (const ResultItem& r : rows)
        out.push_back(r.id);
    return out;
}

// Processes events until the condition holds or two seconds pass.
template <typename Condition>
bool waitUntil(Condition condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 2000)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    return true;
}

// Rows by query, list-mode rows by mode, and a file search that answers only when released.
class FakeSources final : public NoPaletteSources {
public:
    // No list of its own: the notes and directory modes always wait for theirs.
    bool remoteListPending(const PaletteMode&) override { return true; }
    // The install mode's installer; empty: this build cannot install.
    CommandInstall installer;
    CommandInstall commandInstaller() override { return installer; }
    std::map<QString, std::vector<ResultItem>> root;
    std::map<int, std::vector<ResultItem>> lists;
    int rootCalls = 0;
    // The one slow source the fixture answers for, if any.
    std::optional<AsyncSource> asyncSource;

    std::vector<ResultItem> rootResults(const QString& query) override
    {
        ++rootCalls;
        auto it = root.find(query);
        return it == root.end() ? std::vector<ResultItem>{} : it->second;
    }
    ModeListing modeRows(const PaletteMode& mode, const QString&) override
    {
        auto it = lists.find(int(mode.kind()));
        return ModeListing{it == lists.end() ? std::vector<ResultItem>{} : it->second, std::nullopt};
    }
    // The derived state's inputs.
    std::optional<ConnectionRequest> connection;
    std::optional<QString> statusTopic;
    QString privacyNote;
    QString menuApp;
    bool passwords = true;
    std::vector<NoteEntry> noteIndex;
    std::map<qint64, ClipboardEntry> clips;

    std::optional<ConnectionRequest> connectionRequest(const QString&) override { return connection; }
    std::optional<QString> systemStatusTopic(const QString&) override { return statusTopic; }
    QString assistantPrivacyNote() override { return privacyNote; }
    QString menuAppName() override { return menuApp; }
    QString extensionTitle(const QString& rawValue) override { return rawValue == QLatin1String("github") ? QStringLiteral("GitHub") : rawValue; }
    // The installed extensions by raw value; GitHub with a list of commands by default.
    std::map<QString, InstalledExtension> extensions{{QStringLiteral("github"), {QStringLiteral("GitHub"), std::nullopt}}};
    std::optional<InstalledExtension> installedExtension(const QString& rawValue) override
    {
        auto it = extensions.find(rawValue);
        return it == extensions.end() ? std::nullopt : std::optional<InstalledExtension>(it->second);
    }
    // The sessions of extension sections; empty: none can be made.
    std::function<std::unique_ptr<NativeSession>(const QString& rawValue, const QString& section, PaletteModel& model)>
        makeSession;
    std::unique_ptr<NativeSession> nativeSession(const QString& rawValue, const QString& section,
                                                 PaletteModel& model) override
    {
        return makeSession ? makeSession(rawValue, section, model) : nullptr;
    }
    bool passwordsInstalled() override { return true; }
    bool passwordsConnected() override { return passwords; }
    std::vector<NoteEntry> notes() override { return noteIndex; }
    std::optional<ClipboardEntry> clipboardEntry(qint64 id) override
    {
        auto it = clips.find(id);
        return it == clips.end() ? std::nullopt : std::optional<ClipboardEntry>(it->second);
    }

    std::vector<ResultItem> guideRows(const QString& filter) override
    {
        return {row(QStringLiteral("guide:") + (filter.isEmpty() ? QStringLiteral("all") : filter))};
    }

    // What the web-search row does to a root list; the rows as they are without it.
    std::function<std::vector<ResultItem>(std::vector<ResultItem> rows, const QString& query)> webSearch;
    std::vector<ResultItem> reconcileWebSearch(std::vector<ResultItem> rows, const QString& query) override
    {
        return webSearch ? webSearch(std::move(rows), query) : rows;
    }

    bool provides(AsyncSource source) const override { return asyncSource == source; }
    AsyncAnswer search(AsyncSource, const PaletteMode&, const QString& query, const CancellationToken&) override
    {
        std::unique_lock lock(m_mutex);
        ++m_started;
        m_cv.notify_all();
        // Bounded, so that a search the test never releases cannot keep the pool busy for ever.
        m_cv.wait_for(lock, std::chrono::seconds(20), [&] { return m_released.count(query) != 0; });
        ++m_answered;
        m_cv.notify_all();
        return AsyncAnswer{.rows = {row(QStringLiteral("async:") + query)}, .append = true};
    }

    // Lets the search for `query` answer; returns once it has, or after a short while when that
    // search never started (a search cancelled before a worker took it up is never run).
    void release(const QString& query)
    {
        std::unique_lock lock(m_mutex);
        const int before = m_answered;
        m_released.insert({query, true});
        m_cv.notify_all();
        m_cv.wait_for(lock, std::chrono::seconds(2), [&] { return m_answered > before; });
    }
    void waitStarted(int count)
    {
        std::unique_lock lock(m_mutex);
        m_cv.wait_for(lock, std::chrono::seconds(20), [&] { return m_started >= count; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::map<QString, bool> m_released;
    int m_started = 0;
    int m_answered = 0;
};

class FakePanel final : public PanelHost {
public:
    bool visible = true;
    int hides = 0;
    int pastes = 0;
    bool canPaste() const override { return true; }
    void pasteIntoPreviousApp() override
    {
        ++pastes;
        hide();
    }
    void toggleQuickLook(const QString&) override {}
    double spare = 400;
    bool isVisible() const override { return visible; }
    double spareWidth() const override { return spare; }
    void show(const PaletteMode&, const QString&) override {}
    void hide() override
    {
        ++hides;
        visible = false;
    }
    std::optional<StatusAction> fix(const QString& message) override
    {
        if (message.contains(QLatin1String("permission")))
            return StatusAction{QStringLiteral("Grant"), [] {}};
        return std::nullopt;
    }
    int settingsOpened = 0;
    void openSettings() override { ++settingsOpened; }
};

// A palette model on in-memory stores, fake time and fake sources.
struct PaletteFixture {
    Preferences prefs;
    FakeClock clock;
    ManualScheduler scheduler{&clock};
    NotificationCenter notifications;
    BuiltinCommandsCache cache;
    AppStores stores = AppStores::open(QStringLiteral(":memory:"), true, prefs, clock);
    FakeSources sources;
    FakePanel panel;
    std::vector<QString> copied;
    bool commandLine = false;
    // The assistant, the chat history and the translator; absent ones are the model's own.
    Intelligence* assistant = nullptr;
    ChatHistory* chatHistory = nullptr;
    TranslationCoordinator* translation = nullptr;
    std::unique_ptr<PaletteModel> model;

    PaletteModel& make()
    {
        model = std::make_unique<PaletteModel>(PaletteEnvironment{
            .prefs = prefs, .clock = clock, .scheduler = scheduler, .notifications = &notifications,
            .usage = stores.usage.get(), .learning = stores.learning.get(),
            .customizations = stores.customizations.get(), .screenUsage = stores.screenUsage.get(),
            .builtinCache = &cache, .sources = &sources,
            .panel = &panel, .assistant = assistant, .chatHistory = chatHistory, .translation = translation,
            .copyText = [this](const QString& text) { copied.push_back(text); return Availability::yes(); },
            .commandLine = commandLine});
        return *model;
    }
};

} // namespace pelko::test
