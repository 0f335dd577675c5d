/*
 * Shows the app grid as a separate top-level window, built on first show and rebuilt after it has
 * gone. m_panel, m_field and m_grid point into the live window and are cleared when it closes or
 * is destroyed, and every handler checks them first. Each reload asks LaunchpadOrder for the list
 * over the index, with pins, hidden apps, usage and the sort read fresh from preferences. m_shown
 * keeps that list, so a clicked row maps back to its entry.
 */
#include "app/Apps/LaunchpadWindow.h"

#include "app/Apps/AppBrowser.h"
#include "app/Apps/AppIndex.h"
#include "app/Apps/AppServices.h"
#include "core/prefs/Preferences.h"
#include "core/storage/UsageStore.h"
#include "core/util/Clock.h"
#include "platform/IconCache.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelko {

namespace {

// Stores the sort as 0, 1 or 2, which are also the button ids and the Sort values.
constexpr const char* kSortKey = "launchpadSort";
// Put before a pinned app's name in its cell.
const QString kPinMarker = QString(QChar(0x25CF));

QSet<QString> storedSet(const Preferences& prefs, const char* key)
{
    // A missing key gives an empty set.
    const QStringList list = prefs.stringListValue(QString::fromLatin1(key)).value_or(QStringList());
    return QSet<QString>(list.begin(), list.end());
}

} // namespace

LaunchpadWindow::LaunchpadWindow(AppServices& services, IconLookup* icons) : m_services(services)
{
    // Without an icon lookup no cache is made, and cells get no icons.
    if (!icons)
        return;
    m_icons = std::make_unique<IconCache>(*icons);
    // A cell shows the placeholder until its app's icon has been read.
    connect(m_icons.get(), &IconCache::iconReady, this, [this](const QString& path) {
        if (!m_grid)
            return;
        // Matches cells by tooltip, which reload sets to the app's path, so every cell of that app
        // gets the icon.
        for (int i = 0; i < m_grid->count(); ++i)
            if (QListWidgetItem* item = m_grid->item(i); item->toolTip() == path)
                item->setIcon(m_icons->icon(path));
    });
}

LaunchpadWindow::~LaunchpadWindow()
{
    delete m_panel.data();
}

LaunchpadOrder::Sort LaunchpadWindow::sort() const
{
    return LaunchpadOrder::fromStored(m_services.prefs().intValue(QString::fromLatin1(kSortKey)));
}

void LaunchpadWindow::toggle()
{
    if (isOpen())
        close();
    else
        show();
}

void LaunchpadWindow::show()
{
    // A second show only brings the open window forward; its filter and list stay as they were.
    if (m_panel) {
        m_panel->raise();
        m_panel->activateWindow();
        return;
    }
    build();
    m_panel->show();
    m_panel->raise();
    m_panel->activateWindow();
    // The list is filled after the window is shown, with an empty filter.
    reload(QString());
    m_field->setFocus();
}

void LaunchpadWindow::build()
{
    auto* panel = new QWidget(nullptr, Qt::Window);
    // Closing the window deletes it and its children, which is why the pointers to them are
    // cleared.
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setWindowTitle(QStringLiteral("Apps"));
    panel->resize(900, 620);

    auto* field = new QLineEdit(panel);
    field->setPlaceholderText(QStringLiteral("Filter apps"));
    field->setClearButtonEnabled(true);
    connect(field, &QLineEdit::textChanged, this, &LaunchpadWindow::filterChanged);
    connect(field, &QLineEdit::returnPressed, this, &LaunchpadWindow::filterChanged);

    auto* sortControl = new QButtonGroup(panel);
    sortControl->setExclusive(true);
    auto* sortRow = new QHBoxLayout;
    sortRow->setSpacing(0);
    const QStringList labels = {QStringLiteral("Name"), QStringLiteral("Most used"), QStringLiteral("Category")};
    for (int i = 0; i < labels.size(); ++i) {
        auto* button = new QPushButton(labels.at(i), panel);
        button->setCheckable(true);
        sortControl->addButton(button, i);
        sortRow->addWidget(button);
    }
    // Button ids 0 to 2 match the Sort values, so the stored sort checks its own button.
    if (QAbstractButton* selected = sortControl->button(int(sort())))
        selected->setChecked(true);
    connect(sortControl, &QButtonGroup::idClicked, this, &LaunchpadWindow::setSort);

    auto* grid = new QListWidget(panel);
    grid->setViewMode(QListView::IconMode);
    grid->setResizeMode(QListView::Adjust);
    grid->setMovement(QListView::Static);
    grid->setGridSize(QSize(108, 104));
    grid->setIconSize(QSize(64, 64));
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideRight);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setUniformItemSizes(true);
    // A click and an activation both launch the row.
    connect(grid, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (m_grid)
            launch(m_grid->row(item));
    });
    connect(grid, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (m_grid)
            launch(m_grid->row(item));
    });

    auto* top = new QHBoxLayout;
    top->addWidget(field, 1);
    top->addLayout(sortRow);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addLayout(top);
    layout->addWidget(grid, 1);

    // Whatever deletes the window, the pointers are dropped, so the next show builds a new one.
    connect(panel, &QObject::destroyed, this, [this] {
        m_panel = nullptr;
        m_field = nullptr;
        m_grid = nullptr;
    });
    m_panel = panel;
    m_field = field;
    m_grid = grid;
    m_sortControl = sortControl;
}

void LaunchpadWindow::close()
{
    if (QWidget* panel = m_panel) {
        // Cleared before closing, so no handler that runs during the close reaches the dying
        // widgets.
        m_panel = nullptr;
        m_field = nullptr;
        m_grid = nullptr;
        panel->close();
    }
}

void LaunchpadWindow::filterChanged()
{
    reload(m_field ? m_field->text() : QString());
}

void LaunchpadWindow::setSort(int segment)
{
    // Any segment other than 1 or 2 is stored as 0, the name sort.
    const qint64 stored = segment == 1 || segment == 2 ? segment : 0;
    m_services.prefs().setInt(QString::fromLatin1(kSortKey), stored);
    reload(m_field ? m_field->text() : QString());
}

void LaunchpadWindow::reload(const QString& filter)
{
    const AppIndex& index = m_services.index();
    const QDateTime now = m_services.clock().now();
    // bonus stays empty without a usage store, so the most-used sort then orders by name alone.
    LaunchpadOrder::Inputs inputs{
        .pinned = storedSet(m_services.prefs(), "pinnedApps"),
        .hidden = storedSet(m_services.prefs(), "hiddenApps"),
        .category = [&index](const AppEntry& app) { return AppBrowser::category(index, app); },
        .bonus = {},
    };
    if (UsageStore* usage = m_services.usage())
        inputs.bonus = [usage, now](const AppEntry& app) { return usage->bonus(app.usageKey(), now); };
    // m_shown is updated even when no grid exists.
    m_shown = LaunchpadOrder::shown(index.apps(), filter, sort(), inputs);
    if (!m_grid)
        return;
    m_grid->clear();
    for (const AppEntry& entry : m_shown) {
        auto* item = new QListWidgetItem(m_grid);
        if (LaunchpadOrder::isHeading(entry)) {
            // A heading shows its category in upper case, left-aligned, and is enabled but not
            // selectable.
            item->setText(entry.name.toUpper());
            QFont font = item->font();
            font.setWeight(QFont::DemiBold);
            item->setFont(font);
            item->setFlags(Qt::ItemIsEnabled);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            continue;
        }
        const bool pinned = inputs.pinned.contains(entry.path);
        item->setText(pinned ? kPinMarker + QLatin1Char(' ') + entry.name : entry.name);
        item->setToolTip(entry.path);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        if (m_icons)
            item->setIcon(m_icons->icon(entry.path));
    }
}

void LaunchpadWindow::launch(int index)
{
    // Rows out of range and heading rows are ignored, so clicking a category title does nothing.
    if (index < 0 || index >= int(m_shown.size()) || LaunchpadOrder::isHeading(m_shown[size_t(index)]))
        return;
    const AppEntry app = m_shown[size_t(index)];
    m_services.launch(app);
    if (UsageStore* usage = m_services.usage())
        usage->record(app.usageKey(), m_services.clock().now());
    // The window closes after every launch.
    close();
}

} // namespace pelko
