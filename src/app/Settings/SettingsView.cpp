/*
 * Builds and runs the settings window's content. The constructor puts together a fixed-width
 * sidebar (header, search field, a stack that switches between the grouped page list and the
 * results, and a footer) and a detail column holding the title, summary, highlight row and a
 * scroll area for the page. The stored tab preference decides the page: picking a sidebar item
 * writes it, the observer on that key calls followTab, and showPage builds the page again from the
 * registry. Typing fills results from the shared index. Choosing one writes the tab, sets
 * m_target, publishes it to the page's anchors, then jump scrolls to the matching anchor on a
 * later event-loop turn.
 */
#include "app/Settings/SettingsView.h"

#include "app/Settings/SettingAnchor.h"
#include "app/Settings/SettingsResultDelegate.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "platform/IconCache.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pelko {

namespace {

constexpr int kSidebarWidth = 218;
constexpr int kDetailMinimumWidth = 560;
// Page items carry their page kind in this role; headings do not.
constexpr int kPageRole = Qt::UserRole + 1;
// Result rows carry their index into m_matches in this role; the no-match row does not.
constexpr int kEntryRole = Qt::UserRole + 2;

// Only the space separators and the tab count as blank here, not line breaks.
bool blank(const QString& text)
{
    // Empty text counts as blank too, since all_of is true on an empty range. A field holding only
    // spaces shows the page list, yet its clear button stays visible.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space; });
}

QFrame* divider(Qt::Orientation orientation)
{
    auto* line = new QFrame;
    line->setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setFont(SettingsResultDelegate::captionFont(label->font()));
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

SettingsView::SettingsView(Context context, QWidget* parent) : QWidget(parent), m_context(std::move(context))
{
    // No margins or spacing, so the sidebar, the divider and the detail column meet edge to edge.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    // Sidebar.
    auto* sidebar = new QWidget;
    sidebar->setFixedWidth(kSidebarWidth);
    auto* side = new QVBoxLayout(sidebar);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(18, 16, 18, 12);
    header->setSpacing(10);
    auto* icon = new QLabel;
    icon->setPixmap(QIcon(QStringLiteral(":/icons/com.tovrin.Pelko.svg")).pixmap(34, 34));
    header->addWidget(icon);
    auto* names = new QVBoxLayout;
    names->setSpacing(1);
    auto* name = new QLabel(Localization::string(QStringLiteral("Pelko")));
    QFont nameFont = name->font();
    nameFont.setPointSize(14);
    nameFont.setWeight(QFont::DemiBold);
    name->setFont(nameFont);
    names->addWidget(name);
    names->addWidget(caption(Localization::string(QStringLiteral("Settings"))));
    header->addLayout(names);
    header->addStretch();
    side->addLayout(header);

    auto* search = new QFrame;
    search->setObjectName(QStringLiteral("settingsSearch"));
    // The ID selector limits the tinted, rounded background to this frame and keeps it off its
    // children.
    search->setStyleSheet(QStringLiteral("#settingsSearch { background: rgba(127, 127, 127, 15); border-radius: 7px; }"));
    auto* field = new QHBoxLayout(search);
    field->setContentsMargins(8, 5, 8, 5);
    field->setSpacing(6);
    auto* glass = new QLabel;
    // Without an icon cache the magnifying glass label stays empty.
    if (m_context.icons)
        glass->setPixmap(m_context.icons->symbol(QStringLiteral("magnifyingglass")).pixmap(14, 14));
    field->addWidget(glass);
    m_field = new QLineEdit;
    m_field->setFrame(false);
    m_field->setPlaceholderText(Localization::string(QStringLiteral("Search settings")));
    m_field->setStyleSheet(QStringLiteral("background: transparent;"));
    field->addWidget(m_field, 1);
    m_clear = new QToolButton;
    m_clear->setAutoRaise(true);
    if (m_context.icons)
        m_clear->setIcon(m_context.icons->symbol(QStringLiteral("xmark.circle.fill")));
    m_clear->setAccessibleName(Localization::string(QStringLiteral("Clear")));
    // Hidden until filterChanged sees text in the field.
    m_clear->hide();
    field->addWidget(m_clear);
    auto* searchBox = new QVBoxLayout;
    searchBox->setContentsMargins(12, 0, 12, 8);
    searchBox->addWidget(search);
    side->addLayout(searchBox);

    m_lists = new QStackedWidget;
    m_pageList = new QListWidget;
    m_pageList->setFrameShape(QFrame::NoFrame);
    for (const SettingsPage::Group& group : SettingsPage::sidebarGroups()) {
        auto* heading = new QListWidgetItem(group.heading, m_pageList);
        // Headings get no flags, so they cannot be selected or clicked, and they carry no
        // kPageRole.
        heading->setFlags(Qt::NoItemFlags);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        for (const SettingsPage page : group.pages) {
            auto* item = new QListWidgetItem(page.title(), m_pageList);
            // The tab handler later looks the page up by this number in SettingsPage::allCases().
            item->setData(kPageRole, int(page.kind()));
            if (m_context.icons)
                item->setIcon(m_context.icons->symbol(page.symbol()));
        }
    }
    m_results = new QListWidget;
    m_results->setFrameShape(QFrame::NoFrame);
    m_results->setItemDelegate(new SettingsResultDelegate(m_results));
    // Rows are measured against the list's width, which the sidebar fixes once it is laid out.
    m_results->setResizeMode(QListView::Adjust);
    // The delegate wraps labels to the viewport width, so a horizontal scroll bar is never needed.
    m_results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page list is added first, so it is the one the stack shows at the start.
    m_lists->addWidget(m_pageList);
    m_lists->addWidget(m_results);
    side->addWidget(m_lists, 1);

    m_footer = new QWidget;
    auto* footerColumn = new QVBoxLayout(m_footer);
    footerColumn->setContentsMargins(0, 0, 0, 0);
    footerColumn->setSpacing(0);
    auto* footerLine = new QVBoxLayout;
    footerLine->setContentsMargins(12, 0, 12, 0);
    footerLine->addWidget(divider(Qt::Horizontal));
    footerColumn->addLayout(footerLine);
    auto* footerRow = new QHBoxLayout;
    footerRow->setContentsMargins(18, 10, 18, 10);
    footerRow->setSpacing(6);
    footerRow->addWidget(caption(m_context.version));
    footerRow->addStretch();
    // The update button exists only when updaterEnabled is set and returns true at construction.
    if (m_context.updaterEnabled && m_context.updaterEnabled()) {
        auto* update = new QPushButton(Localization::string(QStringLiteral("Check for Updates…")));
        update->setFlat(true);
        connect(update, &QPushButton::clicked, this, [this] {
            // checkForUpdates is checked again at each click, since it may be unset.
            if (m_context.checkForUpdates)
                m_context.checkForUpdates();
        });
        footerRow->addWidget(update);
    }
    footerColumn->addLayout(footerRow);
    side->addWidget(m_footer);
    row->addWidget(sidebar);
    row->addWidget(divider(Qt::Vertical));

    // Detail column.
    auto* detail = new QWidget;
    detail->setMinimumWidth(kDetailMinimumWidth);
    detail->setBackgroundRole(QPalette::Window);
    detail->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(detail);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* pageHeader = new QVBoxLayout;
    pageHeader->setContentsMargins(24, 18, 24, 14);
    pageHeader->setSpacing(3);
    m_title = new QLabel;
    QFont titleFont = m_title->font();
    titleFont.setPointSize(22);
    titleFont.setWeight(QFont::DemiBold);
    m_title->setFont(titleFont);
    m_summary = new QLabel;
    QFont summaryFont = m_summary->font();
    summaryFont.setPointSize(12);
    m_summary->setFont(summaryFont);
    m_summary->setForegroundRole(QPalette::PlaceholderText);
    pageHeader->addWidget(m_title);
    pageHeader->addWidget(m_summary);
    column->addLayout(pageHeader);
    column->addWidget(divider(Qt::Horizontal));

    m_highlight = new QWidget;
    auto* highlight = new QHBoxLayout(m_highlight);
    highlight->setContentsMargins(24, 8, 24, 8);
    auto* glassSmall = new QLabel;
    if (m_context.icons)
        glassSmall->setPixmap(m_context.icons->symbol(QStringLiteral("magnifyingglass")).pixmap(12, 12));
    highlight->addWidget(glassSmall);
    m_highlightText = caption(QString());
    highlight->addWidget(m_highlightText);
    highlight->addStretch();
    auto* clearHighlightButton = new QPushButton(Localization::string(QStringLiteral("Clear highlight")));
    clearHighlightButton->setFlat(true);
    clearHighlightButton->setObjectName(QStringLiteral("clearHighlight"));
    highlight->addWidget(clearHighlightButton);
    // Hidden until syncHighlight finds both a target and text in the field.
    m_highlight->hide();
    column->addWidget(m_highlight);

    m_scroll = new QScrollArea;
    // The page widget is stretched to the viewport width, and its height decides the scroll range.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    column->addWidget(m_scroll, 1);
    row->addWidget(detail, 1);

    // textChanged also fires when the text is changed from code, so the clear button and Escape go
    // through filterChanged too.
    connect(m_field, &QLineEdit::textChanged, this, &SettingsView::filterChanged);
    // The results are reached from the field without leaving it, and from the list itself.
    m_field->installEventFilter(this);
    m_results->installEventFilter(this);
    // Clearing the field sends empty text to filterChanged, which drops the target and its ring.
    connect(m_clear, &QToolButton::clicked, m_field, &QLineEdit::clear);
    connect(clearHighlightButton, &QPushButton::clicked, this, &SettingsView::clearHighlight);
    // The page is only written to the preference here; showing it follows from the observer on the
    // tab key.
    connect(m_pageList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // A change to no selection leaves the stored page as it is.
        if (m_syncing || !item || !item->data(kPageRole).isValid())
            return;
        m_context.prefs.setString(QString::fromLatin1(SettingsPage::kTabKey),
                                  SettingsPage::allCases()[item->data(kPageRole).toInt()].rawValue());
    });
    connect(m_results, &QListWidget::itemClicked, this, &SettingsView::chooseItem);

    // The id is kept so the destructor can remove this callback, which captures this.
    m_observer = m_context.prefs.observe(QString::fromLatin1(SettingsPage::kTabKey), [this](const QString&) { followTab(); });
    // At start m_target is empty, so publish takes rings away rather than drawing any.
    showPage(SettingsPage::current(m_context.prefs));
}

SettingsView::~SettingsView()
{
    // After this the preference no longer calls followTab on a destroyed view.
    m_context.prefs.removeObserver(m_observer);
}

bool SettingsView::showsResults() const
{
    return m_lists->currentWidget() == m_results;
}

void SettingsView::followTab()
{
    // Writing the tab of the page already shown keeps the existing page widget instead of building
    // a new one.
    const SettingsPage page = SettingsPage::current(m_context.prefs);
    if (page != m_shown)
        showPage(page);
}

void SettingsView::showPage(SettingsPage page)
{
    // m_shown is set first because markCurrentPage, at the end, compares result rows against it.
    m_shown = page;
    m_title->setText(page.title());
    m_summary->setText(page.summary());
    // While this flag is set, the sidebar's currentItemChanged handler does not write the tab
    // back.
    m_syncing = true;
    for (int i = 0; i < m_pageList->count(); ++i) {
        QListWidgetItem* item = m_pageList->item(i);
        if (item->data(kPageRole).isValid() && item->data(kPageRole).toInt() == int(page.kind()))
            m_pageList->setCurrentItem(item);
    }
    m_syncing = false;
    // A fresh page each time: the old one goes with whatever it had not saved.
    std::unique_ptr<QWidget> built;
    // A page with no factory, or a factory that returns null, gets an empty widget.
    if (const SettingsPageRegistry::Factory* factory = m_context.pages.find(page))
        built = (*factory)(SettingsPageContext{m_context.prefs});
    if (!built)
        built = std::make_unique<QWidget>();
    // m_page is updated before the old widget is deleted, so it never points at a destroyed page.
    m_page = built.get();
    // takeWidget hands back the old page, and deleting it also deletes its anchors and rings.
    delete m_scroll->takeWidget();
    m_scroll->setWidget(built.release());
    // The current target is sent to the new page's anchors, so a jump that switched pages rings
    // its control there.
    SettingAnchor::publish(m_page, m_target);
    // Rows of the page now shown get the accent; the others lose it.
    markCurrentPage();
}

void SettingsView::filterChanged(const QString& text)
{
    // Any text shows the button, even text that is only blank.
    m_clear->setVisible(!text.isEmpty());
    // Only a truly empty field drops the target; blank text keeps it.
    if (text.isEmpty() && m_target) {
        m_target.reset();
        SettingAnchor::publish(m_page, m_target);
    }
    const bool searching = !blank(text);
    // Blank text brings back the page list and the footer; anything else shows the results.
    m_lists->setCurrentWidget(searching ? m_results : m_pageList);
    m_footer->setVisible(!searching);
    if (searching)
        fillResults();
    // The highlight row follows the field: it hides once the field is emptied.
    syncHighlight();
}

void SettingsView::fillResults()
{
    // clear() deletes every row, including the no-match line.
    m_results->clear();
    // Each row's kEntryRole indexes this vector, so rows and matches are always refilled together.
    m_matches = SettingsIndex::shared().matches(m_field->text());
    if (m_matches.empty()) {
        // With no flags the line cannot be selected or clicked. It has no page title role, so the
        // delegate paints it as one secondary line.
        auto* none = new QListWidgetItem(Localization::string(QStringLiteral("No setting matches")), m_results);
        none->setFlags(Qt::NoItemFlags);
        return;
    }
    for (size_t i = 0; i < m_matches.size(); ++i) {
        const SettingsIndex::Entry& entry = m_matches[i];
        auto* item = new QListWidgetItem(entry.label, m_results);
        item->setData(kEntryRole, int(i));
        item->setData(SettingsResultDelegate::kPageTitleRole, entry.page.title());
        // Screen readers get the label followed by its page title.
        item->setData(Qt::AccessibleTextRole, entry.label + QStringLiteral(", ") + entry.page.title());
        if (m_context.icons)
            item->setIcon(m_context.icons->symbol(entry.page.symbol()));
    }
    // The fresh rows get their backgrounds for the page shown.
    markCurrentPage();
}

void SettingsView::markCurrentPage()
{
    // Only the backgrounds change: the rows, and the one the keyboard is on, stay.
    QColor accent = palette().color(QPalette::Highlight);
    // The highlight colour at 15% opacity, light enough for the row text to stay readable.
    accent.setAlphaF(0.15f);
    for (int i = 0; i < m_results->count(); ++i) {
        QListWidgetItem* item = m_results->item(i);
        const QVariant at = item->data(kEntryRole);
        // The index is checked against m_matches before it is used, so a stale index is never used
        // to read the vector.
        const bool current = at.isValid() && at.toInt() < int(m_matches.size()) && m_matches[size_t(at.toInt())].page == m_shown;
        item->setBackground(current ? QBrush(accent) : QBrush());
    }
}

void SettingsView::chooseItem(QListWidgetItem* item)
{
    // A null item reads as an invalid index and chooses nothing.
    const QVariant at = item ? item->data(kEntryRole) : QVariant();
    if (at.isValid() && at.toInt() < int(m_matches.size()))
        choose(m_matches[size_t(at.toInt())]);
}

void SettingsView::moveSelection(int step)
{
    // The "nothing matches" line takes no selection, so there is nothing to move to then.
    if (m_matches.empty())
        return;
    // With matches, every row is a result, so rows 0 to last can all be selected.
    const int last = m_results->count() - 1;
    // A selected current row moves by step, clamped at both ends; with no selection, Down starts
    // at the first row and Up at the last. Example: 5 rows and nothing selected, Up selects row 4;
    // at row 4, Down stays at row 4.
    const int row = m_results->currentItem() && m_results->currentItem()->isSelected()
                        ? std::clamp(m_results->currentRow() + step, 0, last)
                        : (step > 0 ? 0 : last);
    m_results->setCurrentRow(row);
    // Keeps the new row in view when the list scrolls.
    m_results->scrollToItem(m_results->item(row));
}

bool SettingsView::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the field or the result list are handled here; everything else goes on
    // as usual.
    if (event->type() != QEvent::KeyPress || (watched != m_field && watched != m_results))
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Any modifier other than the keypad one passes the key on, so Shift+Down keeps its usual
    // meaning while keypad Enter is still handled.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return QWidget::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_Escape:
        // As the clear button: the text goes, and with it the target and the results.
        if (m_field->text().isEmpty())
            return QWidget::eventFilter(watched, event);
        m_field->clear();
        // Focus returns to the field even when Escape was pressed in the result list.
        m_field->setFocus(Qt::ShortcutFocusReason);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return is only taken over while the results are shown.
        if (!showsResults())
            return QWidget::eventFilter(watched, event);
        if (QListWidgetItem* item = m_results->currentItem(); item && item->isSelected())
            chooseItem(item);
        // Return is consumed even when no row is selected.
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
        // Arrows are only taken from the field; inside the list its own navigation moves the
        // selection.
        if (watched != m_field || !showsResults())
            return QWidget::eventFilter(watched, event);
        moveSelection(key->key() == Qt::Key_Down ? 1 : -1);
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void SettingsView::choose(const SettingsIndex::Entry& entry)
{
    // The page switch goes through the tab preference, as a sidebar click does.
    m_context.prefs.setString(QString::fromLatin1(SettingsPage::kTabKey), entry.page.rawValue());
    // Two results stand for a control that carries another label on its page.
    if (entry.label == Localization::string(QStringLiteral("Theme")))
        m_target = Localization::string(QStringLiteral("Palette theme"));
    else if (entry.label == Localization::string(QStringLiteral("Keyword, for example ;sig (optional)")))
        m_target = Localization::string(QStringLiteral("Snippets"));
    else
        m_target = entry.label;
    // Rings go to whatever page m_page holds at this point.
    SettingAnchor::publish(m_page, m_target);
    syncHighlight();
    markCurrentPage();
    // The page just switched to is laid out first.
    QTimer::singleShot(0, this, &SettingsView::jump);
}

void SettingsView::jump()
{
    // The target is copied before the layout pass and the anchor refreshes.
    const std::optional<QString> target = m_target;
    // Activating the layout first makes the control positions read below current.
    if (QLayout* layout = m_page->layout())
        layout->activate();
    const QList<SettingAnchor*> anchors = SettingAnchor::within(m_page);
    // Rings are placed again over their controls, which may have moved with the layout pass.
    for (SettingAnchor* anchor : anchors)
        anchor->refresh();
    const auto found = std::find_if(anchors.begin(), anchors.end(),
                                    [&target](const SettingAnchor* anchor) { return target && anchor->label() == *target; });
    if (found != anchors.end() && (*found)->control()) {
        QWidget* control = (*found)->control();
        // The control's centre in page coordinates. Example: y 600, height 40, a 400-high
        // viewport: 620 − 200 = 420, clamped to the bar's range.
        const int centre = control->mapTo(m_page, QPoint(0, 0)).y() + control->height() / 2;
        QScrollBar* bar = m_scroll->verticalScrollBar();
        const int value = std::clamp(centre - m_scroll->viewport()->height() / 2, bar->minimum(), bar->maximum());
        // The animation belongs to the scroll bar and deletes itself once it stops.
        auto* animation = new QPropertyAnimation(bar, "value", bar);
        animation->setEndValue(value);
        animation->setDuration(250);
        animation->setEasingCurve(QEasingCurve::InOutQuad);
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }
    // Emitted whether or not an anchor was found.
    emit jumped();
}

void SettingsView::clearHighlight()
{
    // Only the target and its rings go; the search text and results stay.
    m_target.reset();
    SettingAnchor::publish(m_page, m_target);
    syncHighlight();
}

void SettingsView::syncHighlight()
{
    // The row shows only with both a target and field text. After choose() with an empty field,
    // the control is ringed but the row stays hidden.
    const bool shown = m_target && !m_field->text().isEmpty();
    // The text is set even when the row is hidden, so it is current the next time the row shows.
    m_highlightText->setText(m_target.value_or(QString()));
    m_highlight->setVisible(shown);
}

} // namespace pelko
