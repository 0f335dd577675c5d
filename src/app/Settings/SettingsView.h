#pragma once

#include "app/Settings/SettingsPageRegistry.h"
#include "core/settings/SettingsIndex.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QScrollArea;
class QStackedWidget;
class QToolButton;

namespace pelko {

class IconCache;
class Preferences;

// The settings window's content: a sidebar with the app's name, the "Search settings" field and
// either the pages in their three groups (with the version below) or the search results; and a
// detail column with the current page's title and summary, the highlight row of a search jump,
// and the page itself in a scroll area. The current page is what "settingsTab" names (General
// when it names none), followed at once whoever writes it; the page is built afresh on every
// change of page.
class SettingsView final : public QWidget {
    Q_OBJECT
public:
    struct Context {
        Preferences& prefs;
        const SettingsPageRegistry& pages;
        // Page symbols; absent: rows without icons.
        IconCache* icons = nullptr;
        QString version;
        // Whether an update feed is named, and its check.
        std::function<bool()> updaterEnabled;
        std::function<void()> checkForUpdates;
    };

    explicit SettingsView(Context context, QWidget* parent = nullptr);
    ~SettingsView() override;

    SettingsPage currentPage() const { return m_shown; }
    const std::optional<QString>& searchTarget() const { return m_target; }
    // Opens the entry's page, targets its control and jumps to it, as choosing its result does.
    void choose(const SettingsIndex::Entry& entry);
    void clearHighlight();

    QLineEdit* searchField() const { return m_field; }
    QToolButton* clearButton() const { return m_clear; }
    QListWidget* pageList() const { return m_pageList; }
    QListWidget* resultList() const { return m_results; }
    bool showsResults() const;
    QWidget* footer() const { return m_footer; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* summaryLabel() const { return m_summary; }
    QWidget* highlightRow() const { return m_highlight; }
    QWidget* pageWidget() const { return m_page; }
    QScrollArea* scrollArea() const { return m_scroll; }

protected:
    // Up and Down in the search field move through the results, Return (in the field or the
    // list) chooses the one selected, Escape empties a field that has text.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A jump has started its scroll (or found nothing to scroll to).
    void jumped();

private:
    void followTab();
    void showPage(SettingsPage page);
    void filterChanged(const QString& text);
    void fillResults();
    void markCurrentPage();
    void chooseItem(QListWidgetItem* item);
    void moveSelection(int step);
    void syncHighlight();
    void jump();

    Context m_context;
    int m_observer = 0;
    SettingsPage m_shown = SettingsPage::general;
    std::optional<QString> m_target;
    std::vector<SettingsIndex::Entry> m_matches;
    bool m_syncing = false;

    QLineEdit* m_field = nullptr;
    QToolButton* m_clear = nullptr;
    QStackedWidget* m_lists = nullptr;
    QListWidget* m_pageList = nullptr;
    QListWidget* m_results = nullptr;
    QWidget* m_footer = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_summary = nullptr;
    QWidget* m_highlight = nullptr;
    QLabel* m_highlightText = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_page = nullptr;
};

} // namespace pelko
