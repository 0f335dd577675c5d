#pragma once

#include "core/commands/StoreItem.h"

#include <QFont>
#include <QHash>
#include <QIcon>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;

namespace pelko {

class CommandDirectory;
class CommandRegistry;
class CommandStore;
class ExtensionCatalog;
class StoreCard;
class WebFetch;
struct ScriptCommand;

// The store of the commands settings page: every integration and script command as a card in a
// grid that a search field, the three-way filter and the category chips narrow. A card switches
// its item on or off through the command store and opens it, or a script's setup form. Cards are
// made only for the rows in view, so a directory of thousands of entries costs a screenful of
// widgets. The view keeps only what the user typed and picked, the switches under way and the
// message each switch returned; the items are read from the store again after every change.
// Main thread.
class CommandStoreView final : public QWidget {
    Q_OBJECT
public:
    struct Context {
        CommandStore& store;
        // Observed: the grid follows extensions switched anywhere in the app.
        ExtensionCatalog& catalogue;
        // Refreshed each time the view comes on screen; its last error is shown as a caption.
        CommandDirectory& directory;
        WebFetch& fetch;
        // The commands folder's scripts, for the setup button; null while there is none.
        std::function<CommandRegistry*()> registry;
        // Opens the setup form of a script command (the app's setup window).
        std::function<void(const ScriptCommand&)> showSetup;
    };

    explicit CommandStoreView(Context context, QWidget* parent = nullptr);
    ~CommandStoreView() override;

    // Reads the items again. The commands page calls it after its own changes of the commands
    // folder (a reload, updated examples, a new script).
    void refresh();

    // What the grid holds now, in order; cards exist only for the rows in view.
    const std::vector<StoreItem>& items() const { return m_items; }
    // The cards that exist, in grid order.
    std::vector<QWidget*> cards() const;
    // The card of an item while its row is in view, else null.
    QWidget* card(const QString& id) const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class StoreCard;

    // Heights of a card's parts, from the view's font; every card of the grid has them.
    struct CardMetrics {
        QFont title, subtitle, body, small;
        int headerHeight = 0;
        int descriptionHeight = 0;
        int footerHeight = 0;
        int buttonHeight = 0;
        int messageHeight = 0;
        int baseHeight = 0;        // a card without a message
        int withMessageHeight = 0; // one that shows a message
    };
    static CardMetrics cardMetrics(const QFont& base);

    QWidget* toolRow();
    QWidget* chipRow();
    QWidget* emptyState();
    // Filters the store's items anew and shows the grid or the empty state.
    void reread();
    // Columns and row positions for the viewport's width, then the cards in view.
    void layoutGrid();
    // Makes the cards of the rows in view, updates those that stay and drops the rest.
    void placeCards();
    int cardHeight(const StoreItem& item) const;
    void toggle(const StoreItem& item);
    void open(const StoreItem& item);
    // User changes of the query, the filter or the category start again at the top.
    void narrowed();
    const QIcon& symbolIcon(const QString& symbol);

    Context m_context;
    CardMetrics m_metrics;
    QString m_query;
    StoreFilter m_filter = StoreFilter::all;
    std::optional<StoreCategory> m_category;
    std::set<QString> m_busy;
    std::map<QString, QString> m_messages;
    std::vector<StoreItem> m_items;
    int m_catalogueObserver = 0;
    // Each showing's directory refresh has its own round; an answer of an older round, or one
    // that arrives while the view is hidden, is dropped.
    int m_refreshRound = 0;

    QLineEdit* m_search = nullptr;
    QToolButton* m_clear = nullptr;
    QButtonGroup* m_filters = nullptr;
    QButtonGroup* m_chips = nullptr;
    QWidget* m_empty = nullptr;
    QLabel* m_emptyText = nullptr;
    QLabel* m_emptyError = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_canvas = nullptr;
    QLabel* m_gridError = nullptr;

    int m_columns = 1;
    int m_columnWidth = 0;
    std::vector<int> m_rowTops;
    std::vector<int> m_rowHeights;
    // By item id (a repeated id gets its occurrence appended), and in grid order.
    std::map<QString, StoreCard*> m_cards;
    std::vector<StoreCard*> m_ordered;
    QHash<QString, QIcon> m_icons;
};

} // namespace pelko
