#include "app/Search/RootSearch.h"

#include "app/Model/Features.h"
#include "app/Model/PrivacyMode.h"
#include "app/Search/CalculatorMemory.h"
#include "app/Search/ItemCatalog.h"
#include "app/Search/ScriptResults.h"
#include "app/Search/SnippetResults.h"
#include "core/calc/Calculator.h"
#include "core/i18n/Localization.h"
#include "core/i18n/QueryLocalization.h"
#include "core/prefs/Preferences.h"
#include "core/ranking/Fuzzy.h"
#include "core/search/ItemKey.h"
#include "core/search/SearchSettings.h"
#include "core/storage/Customizations.h"
#include "core/storage/QueryLearning.h"
#include "core/storage/UsageStore.h"
#include "core/text/Graphemes.h"
#include "core/util/Clock.h"

#include <QUrl>

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace pelko {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kBookmarkLimit = 4000;
constexpr int kNoteLimit = 1500;
constexpr int kRecentKeys = 12;
constexpr int kRecentRows = 8;

QSet<QString> stringSet(const Preferences& prefs, const char* key)
{
    const QStringList list = prefs.stringListValue(QString::fromLatin1(key)).value_or(QStringList());
    return QSet<QString>(list.begin(), list.end());
}

// "Learned" replaces no accessory or the plain app accessory, nothing else.
void markLearned(ResultItem& row)
{
    if (!row.accessory || *row.accessory == QLatin1String("Application"))
        row.accessory = QStringLiteral("Learned");
}

// The desktops' own settings apps, by usage key.
const QSet<QString>& systemSettingsApps()
{
    static const QSet<QString> keys{QStringLiteral("app:org.gnome.Settings"), QStringLiteral("app:gnome-control-center"),
                                    QStringLiteral("app:systemsettings"), QStringLiteral("app:kdesystemsettings"),
                                    QStringLiteral("app:xfce-settings-manager"), QStringLiteral("app:cinnamon-settings"),
                                    QStringLiteral("app:mate-control-center")};
    return keys;
}

QString keyOf(const ResultItem& row)
{
    return row.usageKey.value_or(row.id);
}

bool isSystemSettingsApp(const QString& key)
{
    static const auto [shortest, longest] = [] {
        qsizetype low = std::numeric_limits<qsizetype>::max();
        qsizetype high = 0;
        for (const QString& k : systemSettingsApps()) {
            low = std::min(low, k.size());
            high = std::max(high, k.size());
        }
        return std::pair(low, high);
    }();
    return key.size() >= shortest && key.size() <= longest && systemSettingsApps().contains(key);
}

// Whether a row counts as the system's settings (its settings app and panes) or as this app's
// own settings rows, which yield to the system's unless aliased.
struct SettingsRole {
    bool system = false;
    bool own = false;
};

SettingsRole builtinSettingsRole(QStringView builtinId)
{
    return {builtinId == u"settings-panes" || builtinId.startsWith(u"pane."),
            builtinId == u"settings" || builtinId.startsWith(u"settings.") || builtinId.startsWith(u"connection.")};
}

SettingsRole settingsRole(const ResultItem& row, const QSet<QString>& aliased)
{
    SettingsRole role;
    if (row.id.startsWith(QLatin1String("builtin:")))
        role = builtinSettingsRole(QStringView(row.id).mid(8));
    role.system = role.system || (row.usageKey && isSystemSettingsApp(*row.usageKey));
    role.own = role.own && !aliased.contains(keyOf(row));
    return role;
}

// Lowers the own settings rows to just below the best system settings row.
template <typename Row, typename RoleOf>
void lowerOwnSettings(std::vector<Row>& rows, const RoleOf& roleOf)
{
    std::optional<double> bestSystem;
    std::optional<double> bestOwn;
    std::vector<Row*> own;
    for (Row& row : rows) {
        const SettingsRole role = roleOf(row);
        if (role.system)
            bestSystem = std::max(bestSystem.value_or(-kInfinity), row.score);
        if (role.own) {
            own.push_back(&row);
            bestOwn = std::max(bestOwn.value_or(-kInfinity), row.score);
        }
    }
    if (!bestSystem || !bestOwn || *bestSystem > *bestOwn)
        return;
    const double delta = *bestOwn - *bestSystem + 1;
    for (Row* row : own)
        row->score -= delta;
}

// Where a candidate of root search comes from: a row built in full, or a record of one of the
// many-candidate sources, built into a row only when it is shown (a one-letter query matches
// thousands).
enum class Origin : std::uint8_t { row, app, bookmark, note, snippet, command, builtin };

struct Candidate {
    double score = 0;
    Origin origin = Origin::row;
    bool learned = false;
    bool systemSettings = false; // an app that is the desktop's settings app
    int alternate = -1;          // the alternate name of the app that matched, -1 for its name
    std::size_t index = 0;       // of the built row
    const void* record = nullptr; // the AppEntry, Bookmark, NoteEntry... that `origin` names
    QString key{};               // the record's usage key, shared with the source's key cache
};

// The usage keys of a source's records by index ("note:" and the note's id...), kept from one
// keystroke to the next as the title cache keeps titles: a key is made again only when its
// identifier is another string than last time.
class KeyCache {
public:
    const QString& at(std::size_t index, const QString& identifier, const char16_t* prefix)
    {
        if (index >= m_entries.size())
            m_entries.resize(index + 1);
        Entry& entry = m_entries[index];
        if (entry.identifier.data_ptr().isSharedWith(identifier.data_ptr())
            && entry.identifier.constData() == identifier.constData() && entry.identifier.size() == identifier.size())
            return entry.key;
        entry.key = ItemKey::make(prefix, identifier);
        // An identifier without an allocation of its own could change under the same pointer.
        entry.identifier = identifier.data_ptr().isMutable() ? identifier : QString();
        return entry.key;
    }
    void resize(std::size_t count)
    {
        if (m_entries.size() > count)
            m_entries.resize(count);
    }

private:
    struct Entry {
        QString identifier;
        QString key;
    };
    std::vector<Entry> m_entries;
};

// What root search keeps of one source from keystroke to keystroke.
struct SourceCache {
    Fuzzy::TitleCache titles;
    KeyCache keys;
    void fit(std::size_t count)
    {
        titles.resize(count);
        keys.resize(count);
    }
    // The score of the title at `index` of its list, tight or not; titles that lack a letter of
    // the query are rejected without matching.
    std::optional<double> score(const Fuzzy::Pattern& pattern, std::size_t index, const QString& title, bool tight)
    {
        const Fuzzy::TitleCache::Title cached = titles.at(index, title);
        if (!pattern.mayMatch(cached.letters))
            return std::nullopt;
        return tight ? pattern.tightScore(cached.text) : pattern.score(cached.text);
    }
};

// Compares two ids given in two parts each as the joined strings compare (by UTF-16 units).
int compareJoined(std::pair<QStringView, QStringView> a, std::pair<QStringView, QStringView> b)
{
    if (a.first == b.first) {
        const int c = a.second.compare(b.second);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    const auto at = [](const std::pair<QStringView, QStringView>& id, qsizetype i) {
        return i < id.first.size() ? id.first[i].unicode() : id.second[i - id.first.size()].unicode();
    };
    const qsizetype sizeA = a.first.size() + a.second.size();
    const qsizetype sizeB = b.first.size() + b.second.size();
    for (qsizetype i = 0; i < std::min(sizeA, sizeB); ++i) {
        const char16_t x = at(a, i);
        const char16_t y = at(b, i);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return sizeA < sizeB ? -1 : sizeA > sizeB ? 1 : 0;
}

} // namespace

const QSet<QString>& RootSearch::destructiveBuiltins()
{
    static const QSet<QString> ids{
        QStringLiteral("sys.shutdown"),        QStringLiteral("sys.restart"),         QStringLiteral("sys.logout"),
        QStringLiteral("sys.empty-trash"),     QStringLiteral("sys.quit-all"),        QStringLiteral("sys.force-quit-front"),
        QStringLiteral("sys.quit-front"),      QStringLiteral("sys.relaunch-finder"), QStringLiteral("sys.restart-dock"),
        QStringLiteral("sys.clear-clipboard"), QStringLiteral("sys.eject"),           QStringLiteral("sys.clear-notifications"),
    };
    return ids;
}

bool RootSearch::isDeliberate(const QString& query, const QString& title, const QStringList& keywords)
{
    const QString lowerTitle = title.toLower();
    if (lowerTitle.startsWith(query))
        return true;
    QString compactTitle = lowerTitle;
    compactTitle.remove(QLatin1Char(' '));
    QString compactQuery = query;
    compactQuery.remove(QLatin1Char(' '));
    if (compactTitle.startsWith(compactQuery))
        return true;
    if (Graphemes::count(query) >= 3) {
        for (const QString& word : lowerTitle.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (word.startsWith(query))
                return true;
        }
    }
    if (query.contains(QLatin1Char(' ')) && lowerTitle.contains(query))
        return true;
    for (const QString& keyword : keywords) {
        const QString lower = keyword.toLower();
        if (lower.startsWith(query) || query.startsWith(lower))
            return true;
    }
    return false;
}

void RootSearch::yieldToSystemSettings(std::vector<ScoredRow>& rows, const QSet<QString>& aliased)
{
    lowerOwnSettings(rows, [&aliased](const ScoredRow& row) { return settingsRole(row.item, aliased); });
}

ResultItem RootSearch::appItem(const AppEntry& app, const std::vector<int>& highlights, const SearchEnvironment& env)
{
    const SearchEnvironment* environment = &env;
    ResultItem row{
        .id = QStringLiteral("app:") + app.path,
        .title = app.name,
        .icon = ItemIcon::file(app.path),
        .accessory = env.apps().hasActions(app) ? QStringLiteral("App actions · Ctrl+K") : QStringLiteral("Application"),
        .usageKey = app.usageKey(),
        .action = ResultItem::Action::run([environment, app] {
            environment->ui().hidePalette();
            environment->apps().launch(app);
        }),
        .highlights = highlights,
    };
    row.alternateAction = [environment, path = app.path] {
        environment->ui().hidePalette();
        environment->ui().reveal(path);
    };
    row.primaryLabel = Localization::string(QStringLiteral("Open"));
    row.alternateLabel = Localization::string(QStringLiteral("Reveal in Files"));
    row.filePath = app.path;
    return row;
}

ResultItem RootSearch::commandItem(const ScriptCommand& command, const SearchEnvironment& env)
{
    const CommandManifest& manifest = command.manifest;
    const bool list = env.commands().isListCommand(command);
    QString subtitle;
    if (manifest.subtitle && !manifest.subtitle->isEmpty())
        subtitle = *manifest.subtitle;
    else if (manifest.keyword && !manifest.keyword->isEmpty())
        subtitle = QStringLiteral("Command · ") + *manifest.keyword;
    else
        subtitle = QStringLiteral("Command");

    const SearchEnvironment* environment = &env;
    ResultItem row{
        .id = QStringLiteral("cmd:") + command.path,
        .title = manifest.name,
        .subtitle = subtitle,
        .icon = env.commands().icon(command),
        .usageKey = command.usageKey(),
    };
    if (list) {
        row.accessory = QStringLiteral("⏎ to open");
        row.action = ResultItem::Action::enter(PaletteMode::commandFor(command));
    } else {
        row.action = ResultItem::Action::run([environment, command] {
            environment->ui().hidePalette();
            ScriptResults::runAction(command, *environment);
        });
    }
    row.primaryLabel = list ? QStringLiteral("Open") : QStringLiteral("Run");
    row.filePath = command.path;
    return row;
}

ResultItem RootSearch::bookmarkItem(const Bookmark& bookmark, const std::vector<int>& highlights,
                                    const SearchEnvironment& env)
{
    const QString key = QStringLiteral("bookmark:") + bookmark.id;
    const SearchEnvironment* environment = &env;
    QString subtitle = bookmark.browser;
    if (!PrivacyMode::isOn(env.prefs))
        subtitle += QStringLiteral(" · ") + bookmark.host();
    ResultItem row{
        .id = key,
        .title = bookmark.title,
        .subtitle = subtitle,
        .icon = ItemIcon::symbol(QStringLiteral("bookmark")),
        .accessory = QStringLiteral("Bookmark"),
        .usageKey = key,
        .action = ResultItem::Action::run([environment, url = bookmark.url] {
            environment->ui().hidePalette();
            const QUrl target(url, QUrl::StrictMode);
            if (target.isValid() && !target.scheme().isEmpty())
                environment->ui().open(target.toString());
        }),
        .highlights = highlights,
    };
    row.alternateAction = [environment, url = bookmark.url] { environment->ui().copyAndHide(url); };
    row.alternateLabel = Localization::string(QStringLiteral("Copy Link"));
    return row;
}

ResultItem RootSearch::calculatorItem(double value, const std::optional<QString>& subtitle) const
{
    const QString display = Calculator::format(value, true);
    const QString copy = Calculator::format(value, false);
    m_env.memory.setPending(value);
    const SearchEnvironment* environment = &m_env;
    return ResultItem{
        .id = QStringLiteral("calc"),
        .title = QStringLiteral("= ") + display,
        .subtitle = subtitle ? *subtitle : Localization::string(QStringLiteral("Press Return to copy")),
        .icon = ItemIcon::symbol(QStringLiteral("equal.square")),
        .accessory = QStringLiteral("Calculator"),
        .action = ResultItem::Action::run([environment, value, copy] {
            environment->memory.setLast(value);
            environment->ui().copyAndHide(copy);
        }),
    };
}

std::vector<ResultItem> RootSearch::recents() const
{
    const SearchSettings settings(m_env.prefs);
    if (settings.emptyField() == SearchSettings::EmptyField::nothing)
        return {};
    // Hidden items stay out of the list the palette offers unasked; their aliases and hotkeys
    // still work, since those are deliberate choices.
    const QSet<QString> hidden = stringSet(m_env.prefs, HiddenItems::kKey);
    std::vector<ResultItem> rows;
    QSet<QString> taken;
    if (m_env.usage) {
        for (const QString& key : m_env.usage->topKeys(kRecentKeys, m_env.clock.now())) {
            if (int(rows.size()) >= kRecentRows)
                break;
            if (hidden.contains(key))
                continue;
            std::optional<ResultItem> row = ItemCatalog::item(key, m_env);
            if (!row || taken.contains(row->id))
                continue;
            taken.insert(row->id);
            rows.push_back(std::move(*row));
        }
    }
    for (const BuiltinCommands::Builtin& builtin : m_env.builtins().all()) {
        if (builtin.id != QLatin1String("clipboard") && builtin.id != QLatin1String("snippets"))
            continue;
        ResultItem row = builtin.item();
        if (taken.contains(row.id))
            continue;
        taken.insert(row.id);
        rows.push_back(std::move(row));
    }
    if (std::optional<ResultItem> tip = m_env.answers().tipRow())
        rows.push_back(std::move(*tip));
    return rows;
}

// One root query on its way through the sources. Each step below adds the candidates of one
// source, in the order they are listed here; the closing steps adjust the scores, rank the
// candidates and build the rows on show. A new source gets a step of its own at its place in
// `results`.
class RootSearch::Query {
public:
    Query(const RootSearch& search, QString q, QString ql, int n);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    void findCompanions();
    void addCalculator();
    void addRecall();
    void addAliases();
    void addCompanionApps();
    void readAppLists();
    void addApps();
    void addShortcuts();
    void addBookmarks();
    void addNotes();
    void addAppActions();
    void addAppShortcuts();
    void readBuiltinTable();
    void addSnippets();
    void addEmoji();
    void addCommands();
    void addBuiltins();
    void addExtensionSuggestion();
    void yieldToSystemSettings();
    void applyLearnedChoices();
    void rank();
    std::vector<ResultItem> rows();

private:
    void addRow(ResultItem row, double score);
    Candidate& addRecord(Origin origin, const void* record, const QString& key, double score);
    double usage(const QString& key) const { return m_env.usage ? m_env.usage->bonus(key, m_now) : 0.0; }
    bool isBuiltinTitle(const QString& title);
    // The candidate's id in two parts, so that none is put together while ranking.
    std::pair<QStringView, QStringView> idOf(const Candidate& c) const;
    ResultItem rowOf(const Candidate& c);

    const RootSearch& m_search;
    const SearchEnvironment& m_env;
    const QString m_q;  // the query trimmed
    const QString m_ql; // lower-cased
    const int m_n;      // its user-perceived characters
    const SearchSettings m_settings;
    const QSet<Feature> m_disabled;
    const QDateTime m_now;
    const Fuzzy::Pattern m_pattern;

    QSet<QString> m_aliased;
    std::vector<Candidate> m_candidates;
    std::vector<ResultItem> m_built;
    std::vector<CompanionSource::Match> m_companions;
    bool m_calculated = false;
    QSet<QString> m_hiddenApps;
    QSet<QString> m_pinnedApps;
    const std::vector<BuiltinCommands::Builtin>* m_builtins = nullptr;
    std::optional<QSet<QString>> m_builtinTitles; // built lazily: only a matching script command needs it
    std::vector<std::size_t> m_order; // candidate indices, the shown ones first and in order
    std::size_t m_shown = 0;
};

namespace {

// The candidate lists keep their capacity from keystroke to keystroke, so that typing does not
// grow and move thousands of rows each time. Taken out while in use: a nested query would get
// lists of its own.
thread_local std::vector<Candidate> t_candidatePool;
thread_local std::vector<ResultItem> t_builtPool;
thread_local std::vector<std::size_t> t_orderPool;

} // namespace

std::vector<ResultItem> RootSearch::results(const QString& text) const
{
    const QString q = text.trimmed();
    if (q.isEmpty())
        return recents();
    const QString ql = q.toLower();
    const int n = Graphemes::count(q);

    // A writing action or an integration named by the text is the only answer.
    AnswerSource& answers = m_env.answers();
    if (std::optional<ResultItem> row = answers.writingAction(q))
        return {std::move(*row)};
    if (std::optional<ResultItem> row = answers.integrationCommand(q))
        return {std::move(*row)};

    Query query(*this, q, ql, n);
    query.findCompanions();
    query.addCalculator();
    query.addRecall();
    query.addAliases();
    query.addCompanionApps();
    query.readAppLists();
    query.addApps();
    query.addShortcuts();
    query.addBookmarks();
    query.addNotes();
    query.addAppActions();
    query.addAppShortcuts();
    query.readBuiltinTable();
    query.addSnippets();
    query.addEmoji();
    query.addCommands();
    query.addBuiltins();
    query.addExtensionSuggestion();
    query.yieldToSystemSettings();
    query.applyLearnedChoices();
    query.rank();
    return query.rows();
}

RootSearch::Query::Query(const RootSearch& search, QString q, QString ql, int n)
    : m_search(search),
      m_env(search.m_env),
      m_q(std::move(q)),
      m_ql(std::move(ql)),
      m_n(n),
      m_settings(m_env.prefs),
      m_disabled(Features(m_env.prefs).disabled()),
      m_now(m_env.clock.now()),
      m_pattern(m_q),
      m_candidates(std::move(t_candidatePool)),
      m_built(std::move(t_builtPool)),
      m_order(std::move(t_orderPool))
{
    m_candidates.clear();
    m_built.clear();
}

RootSearch::Query::~Query()
{
    m_candidates.clear();
    t_candidatePool = std::move(m_candidates);
    m_built.clear();
    t_builtPool = std::move(m_built);
    m_order.clear();
    t_orderPool = std::move(m_order);
}

void RootSearch::Query::addRow(ResultItem row, double score)
{
    m_candidates.push_back({.score = score, .index = m_built.size()});
    m_built.push_back(std::move(row));
}

Candidate& RootSearch::Query::addRecord(Origin origin, const void* record, const QString& key, double score)
{
    return m_candidates.emplace_back(Candidate{.score = score, .origin = origin, .record = record, .key = key});
}

// The companion apps the query names, kept for their rows and to leave out the apps they stand for.
void RootSearch::Query::findCompanions()
{
    m_companions = m_env.companions().matches(m_q);
}

void RootSearch::Query::addCalculator()
{
    if (!m_settings.inlineCalculator())
        return;
    const QString expression = m_env.memory.substitute(m_q);
    if (expression.isEmpty())
        return;
    std::optional<double> degrees;
    if (Calculator::usesTrig(expression))
        degrees = Calculator::evaluate(expression, true);
    if (degrees) {
        const std::optional<double> radians = Calculator::evaluate(expression, false);
        const QString r = radians ? Calculator::format(*radians, true) : QStringLiteral("–");
        QString subtitle = Localization::string(QStringLiteral("Angles in degrees · %@ in radians · Return copies"));
        subtitle.replace(QLatin1String("%@"), r);
        addRow(m_search.calculatorItem(*degrees, subtitle), kInfinity);
        m_calculated = true;
    } else if (const std::optional<double> value = Calculator::evaluate(expression)) {
        addRow(m_search.calculatorItem(*value, std::nullopt), kInfinity);
        m_calculated = true;
    } else if (Calculator::isDivisionByZero(expression)) {
        addRow(ResultItem{.id = QStringLiteral("calc"),
                          .title = Localization::string(QStringLiteral("Undefined")),
                          .subtitle = Localization::string(QStringLiteral("Division by zero")),
                          .icon = ItemIcon::symbol(QStringLiteral("equal.square")),
                          .accessory = QStringLiteral("Calculator"),
                          .action = ResultItem::Action::run([] {})},
               kInfinity);
        m_calculated = true;
    }
}

// The last answer, for a recall word, when the calculator gave no row of its own.
void RootSearch::Query::addRecall()
{
    if (m_calculated || !CalculatorMemory::recallWords().contains(QueryLocalization::toEnglish(m_q).toLower()))
        return;
    if (const std::optional<double> last = m_env.memory.last())
        addRow(m_search.calculatorItem(*last, Localization::string(QStringLiteral("The last answer · use ans in a new sum"))),
               kInfinity);
}

// An aliased item is listed once, in its alias row: the later sources skip the aliased keys.
void RootSearch::Query::addAliases()
{
    if (!m_env.customizations)
        return;
    if (const std::optional<QString> key = m_env.customizations->itemKeyForAlias(m_ql)) {
        if (std::optional<ResultItem> row = ItemCatalog::item(*key, m_env)) {
            row->accessory = QStringLiteral("Alias");
            addRow(std::move(*row), 1000);
            m_aliased.insert(*key);
        }
    }
    for (const Customizations::Alias& alias : m_env.customizations->aliasesWithPrefix(m_ql)) {
        if (m_aliased.contains(alias.itemKey))
            continue;
        if (std::optional<ResultItem> row = ItemCatalog::item(alias.itemKey, m_env)) {
            row->accessory = QStringLiteral("Alias · ") + alias.alias;
            addRow(std::move(*row), usage(alias.itemKey) + 80);
            m_aliased.insert(alias.itemKey);
        }
    }
}

void RootSearch::Query::addCompanionApps()
{
    for (const CompanionSource::Match& match : m_companions) {
        if (m_aliased.contains(keyOf(match.item)))
            continue;
        addRow(match.item, 35);
    }
}

void RootSearch::Query::readAppLists()
{
    m_hiddenApps = stringSet(m_env.prefs, "hiddenApps");
    m_pinnedApps = stringSet(m_env.prefs, "pinnedApps");
}

// Apps by name, else by the first alternate name that matches at all; a companion row stands
// for its app.
void RootSearch::Query::addApps()
{
    if (!m_settings.searchApps())
        return;
    QSet<QString> companionApps;
    for (const CompanionSource::Match& match : m_companions)
        companionApps.insert(match.desktopId);
    const std::vector<AppEntry>& apps = m_env.apps().apps();
    thread_local SourceCache appCache;
    appCache.fit(apps.size());
    for (std::size_t i = 0; i < apps.size(); ++i) {
        const AppEntry& app = apps[i];
        std::optional<double> score = appCache.score(m_pattern, i, app.name, false);
        int alternate = -1;
        for (qsizetype k = 0; !score && k < app.alternateNames.size(); ++k) {
            score = m_pattern.score(app.alternateNames.at(k));
            alternate = int(k);
        }
        if (!score || m_hiddenApps.contains(app.path) || (!app.desktopId.isEmpty() && companionApps.contains(app.desktopId)))
            continue;
        // The key is made only for a match: most apps do not match and need none.
        const QString& appKey = appCache.keys.at(i, app.desktopId.isEmpty() ? app.path : app.desktopId, ItemKey::kApp);
        if (m_aliased.contains(appKey))
            continue;
        const double pin = m_pinnedApps.contains(app.path) ? 40 : 0;
        Candidate& candidate = addRecord(Origin::app, &app, appKey, pin + *score + usage(appKey));
        candidate.alternate = alternate;
        candidate.systemSettings = isSystemSettingsApp(appKey);
    }
}

void RootSearch::Query::addShortcuts()
{
    if (!m_settings.searchShortcuts())
        return;
    ShortcutSource& shortcuts = m_env.shortcuts();
    for (const UserShortcut& shortcut : shortcuts.shortcuts()) {
        const QString shortcutKey = QStringLiteral("shortcut:") + shortcut.id;
        if (m_aliased.contains(shortcutKey))
            continue;
        if (const std::optional<FuzzyMatch> match = m_pattern.tightMatch(shortcut.name))
            addRow(shortcuts.item(shortcut, match->positions), match->score - 1 + usage(shortcutKey));
    }
}

// From two typed characters on, over the first bookmarks only.
void RootSearch::Query::addBookmarks()
{
    if (!m_settings.searchBookmarks() || m_n < 2)
        return;
    const std::vector<Bookmark>& bookmarks = m_env.bookmarks().bookmarks();
    const std::size_t count = std::min<std::size_t>(bookmarks.size(), kBookmarkLimit);
    thread_local SourceCache bookmarkCache;
    bookmarkCache.fit(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Bookmark& bookmark = bookmarks[i];
        if (const std::optional<double> score = bookmarkCache.score(m_pattern, i, bookmark.title, true)) {
            const QString& bookmarkKey = bookmarkCache.keys.at(i, bookmark.id, ItemKey::kBookmark);
            addRecord(Origin::bookmark, &bookmark, bookmarkKey, *score - 6 + usage(bookmarkKey));
        }
    }
}

void RootSearch::Query::addNotes()
{
    if (!m_settings.searchNotes() || m_disabled.contains(Feature::notes))
        return;
    const std::vector<NoteEntry>& notes = m_env.notes().notes();
    const std::size_t count = std::min<std::size_t>(notes.size(), kNoteLimit);
    thread_local SourceCache noteCache;
    noteCache.fit(count);
    for (std::size_t i = 0; i < count; ++i) {
        const NoteEntry& note = notes[i];
        if (const std::optional<double> score = noteCache.score(m_pattern, i, note.title, true)) {
            const QString& noteKey = noteCache.keys.at(i, note.id, ItemKey::kNote);
            addRecord(Origin::note, &note, noteKey, *score - 4 + usage(noteKey));
        }
    }
}

// The app actions and verbs come scored by the app index.
void RootSearch::Query::addAppActions()
{
    for (ScoredRow& pair : m_env.apps().actionRows(m_q))
        addRow(std::move(pair.item), pair.score);
}

// By the shortcut's title, else by the app's name and the title together (then without highlights).
void RootSearch::Query::addAppShortcuts()
{
    if (!m_settings.searchAppShortcuts())
        return;
    AppShortcutSource& source = m_env.appShortcuts();
    // "<app> <title>" is put together in one buffer that keeps its capacity, so a title that
    // does not match alone costs no allocation.
    QString appAndTitle;
    for (const AppShortcutEntry& entry : source.entries()) {
        if (m_aliased.contains(entry.key) || m_hiddenApps.contains(entry.appPath))
            continue;
        std::optional<FuzzyMatch> match = m_pattern.tightMatch(entry.title);
        if (!match) {
            appAndTitle.resize(0);
            appAndTitle.append(entry.appName).append(QLatin1Char(' ')).append(entry.title);
            match = m_pattern.tightMatch(appAndTitle);
            if (match)
                match->positions.clear();
        }
        if (match)
            addRow(source.item(entry, match->positions), match->score - 3 + usage(entry.key));
    }
}

// The built-in table is read once per query: script commands are checked against its titles,
// and the built-in step scores it.
void RootSearch::Query::readBuiltinTable()
{
    m_builtins = &m_env.builtins().all();
}

bool RootSearch::Query::isBuiltinTitle(const QString& title)
{
    if (!m_builtinTitles) {
        m_builtinTitles.emplace();
        m_builtinTitles->reserve(qsizetype(m_builtins->size()));
        for (const BuiltinCommands::Builtin& builtin : *m_builtins)
            m_builtinTitles->insert(builtin.title.toLower());
    }
    return m_builtinTitles->contains(title.toLower());
}

// By name, or by a keyword the query begins.
void RootSearch::Query::addSnippets()
{
    if (!m_settings.searchSnippets() || m_disabled.contains(Feature::snippets))
        return;
    const std::vector<Snippet>& snippets = m_env.snippets().snippets();
    thread_local SourceCache snippetCache;
    snippetCache.fit(snippets.size());
    for (std::size_t i = 0; i < snippets.size(); ++i) {
        const Snippet& snippet = snippets[i];
        std::optional<double> score = snippetCache.score(m_pattern, i, snippet.name, true);
        if (snippet.keyword && snippet.keyword->startsWith(m_ql, Qt::CaseInsensitive))
            score = std::max(score.value_or(0), 2.0 * m_n + 40);
        if (!score)
            continue;
        const QString& snippetKey = snippetCache.keys.at(i, snippet.name, ItemKey::kSnippet);
        if (m_aliased.contains(snippetKey))
            continue;
        addRecord(Origin::snippet, &snippet, snippetKey, *score - 3 + usage(snippetKey));
    }
}

// Two hits at most, for a single word of two characters or more.
void RootSearch::Query::addEmoji()
{
    if (!m_settings.searchEmoji() || m_disabled.contains(Feature::emoji) || m_n < 2 || m_q.contains(QLatin1Char(' ')))
        return;
    const QSet<QString> pins = stringSet(m_env.prefs, "emojiPins");
    for (EmojiSource::Hit& hit : m_env.emoji().search(m_q, 2)) {
        const QString emojiKey = QStringLiteral("emoji:") + hit.character;
        if (m_aliased.contains(emojiKey))
            continue;
        const double base = pins.contains(hit.character) ? 26 : 6;
        addRow(std::move(hit.item), base + usage(emojiKey));
    }
}

// By name or keyword; never one named like a built-in, a hidden one or a developer example
// while that feature is off.
void RootSearch::Query::addCommands()
{
    if (!m_settings.searchCommands() || !m_env.sources.commands)
        return;
    const QSet<QString> hidden = stringSet(m_env.prefs, HiddenItems::kKey);
    const bool developerOff = m_disabled.contains(Feature::developer);
    const std::vector<ScriptCommand>& commands = m_env.commands().commands();
    thread_local SourceCache commandCache;
    commandCache.fit(commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const ScriptCommand& command = commands[i];
        const CommandManifest& manifest = command.manifest;
        const std::optional<double> match = commandCache.score(m_pattern, i, manifest.name, true);
        std::optional<double> keywordScore;
        if (manifest.keyword && !manifest.keyword->isEmpty()) {
            if (manifest.keyword->compare(m_ql, Qt::CaseInsensitive) == 0)
                keywordScore = 120;
            else if (manifest.keyword->startsWith(m_ql, Qt::CaseInsensitive))
                keywordScore = 2.0 * m_n + 45;
        }
        double score;
        if (keywordScore)
            score = std::max(*keywordScore, match.value_or(0.0));
        else if (match)
            score = *match;
        else
            continue;
        const QString commandKey = command.usageKey();
        if (hidden.contains(commandKey) || m_aliased.contains(commandKey))
            continue;
        if (developerOff && Features::scriptFeature(command.fileName()))
            continue;
        if (isBuiltinTitle(manifest.name))
            continue;
        addRecord(Origin::command, &command, commandKey, score + usage(commandKey));
    }
}

// By title and keywords, raised for an exact phrase or synonym; the connection card the query
// names comes first; a destructive one only for a deliberate query.
void RootSearch::Query::addBuiltins()
{
    if (!m_settings.searchBuiltins())
        return;
    const std::vector<BuiltinCommands::Builtin>& builtins = *m_builtins;
    const std::optional<QString> topic = m_env.answers().connectionTopic(m_q);
    const QString topicId = topic ? QStringLiteral("connection.") + *topic : QString();
    const auto aliasedBuiltin = [&](const BuiltinCommands::Builtin& builtin) {
        return !m_aliased.isEmpty() && m_aliased.contains(QStringLiteral("builtin:") + builtin.id);
    };
    thread_local SourceCache builtinCache;
    builtinCache.fit(builtins.size());
    for (std::size_t i = 0; i < builtins.size(); ++i) {
        const BuiltinCommands::Builtin& builtin = builtins[i];
        // The list identifies rows by id, so an aliased card is not listed a second time.
        if (topic && builtin.id == topicId) {
            if (!aliasedBuiltin(builtin))
                addRow(builtin.item(), 200);
            continue;
        }
        std::optional<double> score = builtinCache.score(m_pattern, i, builtin.title, true);
        bool exactKeyword = false;
        bool exactPhrase = false;
        for (const QString& keyword : builtin.keywords) {
            if (keyword.compare(m_ql, Qt::CaseInsensitive) == 0) {
                score = std::max(score.value_or(0), 120.0);
                exactKeyword = true;
                exactPhrase = exactPhrase || keyword.contains(QLatin1Char(' '));
            } else if (keyword.startsWith(m_ql, Qt::CaseInsensitive)) {
                score = std::max(score.value_or(0), double(m_n) + 30);
            }
        }
        if (!score || aliasedBuiltin(builtin))
            continue;
        if (exactPhrase)
            score = 260;
        // Synonyms are among the keywords, so only an exact keyword can be one.
        if (exactKeyword && m_env.synonyms) {
            const auto isSynonym = [&](const QString& id) {
                for (const QString& word : m_env.synonyms(id)) {
                    if (word.toLower() == m_ql)
                        return true;
                }
                return false;
            };
            if (isSynonym(builtin.id) || isSynonym(QStringLiteral("mode.") + builtin.id))
                score = std::max(*score, 300.0);
        }
        if (destructiveBuiltins().contains(builtin.id) && !isDeliberate(m_ql, builtin.title, builtin.keywords))
            continue;
        const QString& builtinKey = builtinCache.keys.at(i, builtin.id, ItemKey::kBuiltin);
        addRecord(Origin::builtin, &builtin, builtinKey, *score - 2 + usage(builtinKey));
    }
}

void RootSearch::Query::addExtensionSuggestion()
{
    if (!m_settings.searchBuiltins())
        return;
    if (std::optional<ResultItem> suggestion = m_env.answers().extensionSuggestion(m_q))
        addRow(std::move(*suggestion), 50);
}

void RootSearch::Query::yieldToSystemSettings()
{
    lowerOwnSettings(m_candidates, [&](const Candidate& c) -> SettingsRole {
        switch (c.origin) {
        case Origin::row:
            return settingsRole(m_built[c.index], m_aliased);
        case Origin::app:
            return {c.systemSettings, false};
        case Origin::builtin:
            // Aliased built-ins are not candidates.
            return builtinSettingsRole(static_cast<const BuiltinCommands::Builtin*>(c.record)->id);
        default:
            return {};
        }
    });
}

// The items the user chose before for this query gain their learned bonus.
void RootSearch::Query::applyLearnedChoices()
{
    if (!m_env.learning)
        return;
    const std::vector<QueryLearning::Choice> choices = m_env.learning->choices(m_q);
    if (choices.empty())
        return;
    QSet<QString> learned;
    for (const QueryLearning::Choice& choice : choices)
        learned.insert(choice.key);
    for (Candidate& c : m_candidates) {
        const QString* usageKey = &c.key;
        if (c.origin == Origin::row)
            usageKey = m_built[c.index].usageKey ? &*m_built[c.index].usageKey : nullptr;
        if (!usageKey || !learned.contains(*usageKey))
            continue;
        if (c.origin == Origin::row)
            markLearned(m_built[c.index]);
        c.learned = true;
        c.score += m_env.learning->bonus(*usageKey, m_q);
    }
}

std::pair<QStringView, QStringView> RootSearch::Query::idOf(const Candidate& c) const
{
    switch (c.origin) {
    case Origin::row:
        return {m_built[c.index].id, {}};
    case Origin::app:
        return {ItemKey::kApp, static_cast<const AppEntry*>(c.record)->path};
    case Origin::bookmark:
        return {ItemKey::kBookmark, static_cast<const Bookmark*>(c.record)->id};
    case Origin::note:
        return {ItemKey::kNote, static_cast<const NoteEntry*>(c.record)->id};
    case Origin::snippet:
        return {ItemKey::kSnippet, static_cast<const Snippet*>(c.record)->name};
    case Origin::command:
        return {ItemKey::kCommand, static_cast<const ScriptCommand*>(c.record)->path};
    case Origin::builtin:
        return {ItemKey::kBuiltin, static_cast<const BuiltinCommands::Builtin*>(c.record)->id};
    }
    return {};
}

// Higher scores first, equal scores by id. The order is found on indices, and the index breaks
// the last ties, which keeps the sort stable while only the shown rows are ordered.
void RootSearch::Query::rank()
{
    m_order.resize(m_candidates.size());
    for (std::size_t i = 0; i < m_order.size(); ++i)
        m_order[i] = i;
    m_shown = std::min<std::size_t>(m_candidates.size(), std::size_t(m_settings.maximumResults()));
    std::partial_sort(m_order.begin(), m_order.begin() + std::ptrdiff_t(m_shown), m_order.end(),
                      [&](std::size_t a, std::size_t b) {
                          const Candidate& x = m_candidates[a];
                          const Candidate& y = m_candidates[b];
                          if (x.score != y.score)
                              return x.score > y.score;
                          const int ids = compareJoined(idOf(x), idOf(y));
                          if (ids != 0)
                              return ids < 0;
                          return a < b;
                      });
}

// Only the shown rows are built in full, and only they get their highlights: the same match
// once more, now with its positions.
ResultItem RootSearch::Query::rowOf(const Candidate& c)
{
    const auto positions = [](std::optional<FuzzyMatch> match) {
        return match ? std::move(match->positions) : std::vector<int>{};
    };
    ResultItem row;
    switch (c.origin) {
    case Origin::row:
        return std::move(m_built[c.index]);
    case Origin::app: {
        const auto& app = *static_cast<const AppEntry*>(c.record);
        if (c.alternate < 0) {
            row = appItem(app, positions(m_pattern.match(app.name)), m_env);
        } else {
            row = appItem(app, {}, m_env);
            QString subtitle = Localization::string(QStringLiteral("Also known as %@"));
            row.subtitle = subtitle.replace(QLatin1String("%@"), app.alternateNames.at(c.alternate));
        }
        break;
    }
    case Origin::bookmark: {
        const auto& bookmark = *static_cast<const Bookmark*>(c.record);
        row = bookmarkItem(bookmark, positions(m_pattern.tightMatch(bookmark.title)), m_env);
        break;
    }
    case Origin::note: {
        const auto& note = *static_cast<const NoteEntry*>(c.record);
        row = m_env.notes().item(note, positions(m_pattern.tightMatch(note.title)));
        break;
    }
    case Origin::snippet: {
        const auto& snippet = *static_cast<const Snippet*>(c.record);
        row = SnippetResults::item(snippet, m_env);
        row.highlights = positions(m_pattern.tightMatch(snippet.name));
        break;
    }
    case Origin::command: {
        const auto& command = *static_cast<const ScriptCommand*>(c.record);
        row = commandItem(command, m_env);
        row.highlights = positions(m_pattern.tightMatch(command.manifest.name));
        break;
    }
    case Origin::builtin: {
        const auto& builtin = *static_cast<const BuiltinCommands::Builtin*>(c.record);
        row = builtin.item();
        row.highlights = positions(m_pattern.tightMatch(builtin.title));
        break;
    }
    }
    if (c.learned)
        markLearned(row);
    return row;
}

std::vector<ResultItem> RootSearch::Query::rows()
{
    std::vector<ResultItem> rows;
    rows.reserve(m_shown);
    for (std::size_t i = 0; i < m_shown; ++i)
        rows.push_back(rowOf(m_candidates[m_order[i]]));
    return rows;
}

} // namespace pelko
