/*
 * Runs the file shelf's windows: a small tab (the notch) docked on a screen edge, an edge panel
 * shown in its place, or a floating panel, all drawing on one ShelfItems list through its
 * ShelfListModel. applySettings() rebuilds from preferences: it takes down the panel and the
 * notch, then shows the floating panel or builds a new notch on the chosen screen, and
 * followScreens() reruns it on each screen change. show() builds the panel with its grid and
 * buttons, while collapseTapped() and the collapse timer take it down again. add(), clearTapped()
 * and itemsChanged() keep the model, the notch's count and the empty label in step.
 */
#include "app/Files/FileShelf.h"

#include "app/Files/ShelfGrid.h"
#include "app/Files/ShelfPanel.h"
#include "app/Files/ShelfView.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "platform/SymbolIcons.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

namespace pelko {

namespace {

using Edge = ShelfSettings::Edge;

// The panel's inner area (the panel less the margin at the top and bottom of an edge panel),
// laid out by hand on every resize so that each part keeps its place as the window grows.
class PanelBody final : public QWidget {
public:
    PanelBody(bool floating, QWidget* parent) : QWidget(parent), m_floating(floating) {}

    // Set by show() after construction. resizeEvent uses scroll, empty, clear, reveal and hide
    // without checks, so they must be in place before the first resize event; title and collapse
    // exist only on an edge panel.
    QWidget* scroll = nullptr;
    QLabel* title = nullptr;
    QToolButton* collapse = nullptr;
    QLabel* empty = nullptr;
    QPushButton* clear = nullptr;
    QPushButton* reveal = nullptr;
    QPushButton* hide = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        const int w = width();
        const int h = height();
        // The grid sits above the button row (44 from the bottom); an edge panel keeps 46 at the
        // top for its title and chevron.
        const int top = m_floating ? 0 : 46;
        // The button row takes the bottom 44, and max(0) keeps small sizes valid. For an edge body
        // of height 400, the grid runs from y 46 with height 310.
        scroll->setGeometry(0, top, w, std::max(0, h - 44 - top));
        if (title)
            title->setGeometry(16, 14, std::max(0, w - 60), 20);
        if (collapse)
            collapse->setGeometry(w - 38, 11, 24, 24);
        // Centred vertically, 20 above the middle, across the full width.
        empty->setGeometry(0, int(h * 0.5) - 20, w, 20);
        clear->setGeometry(10, h - 34, 70, 26);
        reveal->setGeometry(86, h - 34, 76, 26);
        // Anchored to the right edge, where x = w − 104 and width 94 leave a 10-pixel right
        // margin.
        hide->setGeometry(w - 104, h - 34, 94, 26);
    }

private:
    bool m_floating;
};

// Uses the theme's icon for the symbol and falls back to the bundled resource when the theme has
// none.
QIcon symbolIcon(const QString& name)
{
    const SymbolIcons::Mapping mapping = SymbolIcons::lookup(name);
    return QIcon::fromTheme(mapping.themeName, QIcon(mapping.fallbackResource));
}

} // namespace

// Deletion is deferred to the event loop, so a window is not freed while one of its own events is
// still on the stack.
void FileShelf::DeleteLater::operator()(QObject* object) const
{
    if (object)
        object->deleteLater();
}

FileShelf::FileShelf(Preferences& prefs, IconCache* icons, Hooks hooks, QObject* parent)
    : QObject(parent), m_prefs(prefs), m_icons(icons), m_hooks(std::move(hooks)), m_items(prefs),
      m_model(std::make_unique<ShelfListModel>(m_items, m_icons))
{
    // Without a pointer hook, the real cursor position decides whether the pointer is over the
    // panel.
    if (!m_hooks.pointer)
        m_hooks.pointer = [] { return QCursor::pos(); };
    m_collapseTask.setSingleShot(true);
    m_collapseTask.setInterval(kCollapseMilliseconds);
    // When the timer fires, the panel stays open during a file drag or while the pointer is over
    // its frame; otherwise it collapses to the notch.
    connect(&m_collapseTask, &QTimer::timeout, this, [this] {
        if (m_draggingFiles || !m_panel)
            return;
        if (m_panel->frameGeometry().contains(m_hooks.pointer()))
            return;
        collapseTapped();
    });
}

FileShelf::~FileShelf()
{
    // Not from inside one of the windows' own events: they can go at once.
    if (m_panel)
        m_panel->onClose = nullptr;
    // Moving each window into a temporary plain unique_ptr deletes it at the end of the statement,
    // instead of through the deleteLater of its usual holder.
    std::unique_ptr<ShelfPanel>(m_panel.release());
    std::unique_ptr<ShelfPanel>(m_notch.release());
}

ShelfPanel* FileShelf::panel() const
{
    return m_panel.get();
}

ShelfPanel* FileShelf::notch() const
{
    return m_notch.get();
}

bool FileShelf::isVisibleSetting() const
{
    return ShelfSettings::visible(m_prefs);
}

void FileShelf::followScreens()
{
    // Screen signals are connected only on the first call; later calls only rebuild.
    if (!m_observingScreens) {
        m_observingScreens = true;
        auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        const auto watch = [this](QScreen* screen) {
            connect(screen, &QScreen::geometryChanged, this, &FileShelf::screensChanged);
            connect(screen, &QScreen::availableGeometryChanged, this, &FileShelf::screensChanged);
        };
        if (app) {
            for (QScreen* screen : QGuiApplication::screens())
                watch(screen);
            // A new screen is watched like the existing ones, then the layout is rebuilt.
            connect(app, &QGuiApplication::screenAdded, this, [this, watch](QScreen* screen) {
                watch(screen);
                screensChanged();
            });
            // Queued: the screen is still listed while it is being removed.
            connect(app, &QGuiApplication::screenRemoved, this, &FileShelf::screensChanged, Qt::QueuedConnection);
            connect(app, &QGuiApplication::primaryScreenChanged, this, &FileShelf::screensChanged);
        }
    }
    applySettings();
}

void FileShelf::screensChanged()
{
    applySettings();
}

void FileShelf::applySettings()
{
    // Every rebuild starts from nothing. When the shelf is set hidden, no window remains.
    destroyPanel();
    m_notch.reset();
    m_notchView = nullptr;
    if (!isVisibleSetting())
        return;
    if (ShelfSettings::edge(m_prefs) == Edge::floating) {
        show();
        return;
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Falls back to the primary screen when no display was chosen or the chosen one has gone.
    if (!m_display || !screens.contains(m_display.data()))
        m_display = QGuiApplication::primaryScreen();
    makeNotch();
}

// The left edge hugs the screen's real left side and any other edge its right side, while y moves
// within the available area. For screen 0,0,1920×1080, available top 25 and height 1055, wanted
// 40×120, the right edge and position 0.5: x = 1880 and y = 25 + lround(467.5) = 493.
QRect FileShelf::shelfFrame(QSize wanted, const QRect& screenFrame, const QRect& availableFrame, Edge edge, double position)
{
    // With no usable screen geometry, the result is an empty rect.
    if (screenFrame.isEmpty() && availableFrame.isEmpty())
        return {};
    const int width = std::min(wanted.width(), availableFrame.width());
    const int height = std::min(wanted.height(), availableFrame.height());
    const int x = edge == Edge::left ? screenFrame.left() : screenFrame.x() + screenFrame.width() - width;
    const double p = std::clamp(position, 0.0, 1.0);
    const int y = availableFrame.top() + int(std::lround(p * (availableFrame.height() - height)));
    return {x, y, width, height};
}

// Sits 24 from the right and 90 above the bottom of the available area.
QPoint FileShelf::floatingOrigin(QSize size, const QRect& availableFrame)
{
    return {availableFrame.x() + availableFrame.width() - size.width() - 24,
            availableFrame.y() + availableFrame.height() - 90 - size.height()};
}

QRect FileShelf::shelfFrame(QSize wanted) const
{
    const QScreen* screen = m_display ? m_display.data() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return shelfFrame(wanted, screen->geometry(), screen->availableGeometry(), ShelfSettings::edge(m_prefs),
                      ShelfSettings::position(m_prefs));
}

void FileShelf::makeNotch()
{
    const Edge edge = ShelfSettings::edge(m_prefs);
    // Resetting the holder disposes of any previous notch before the new one is made.
    m_notch.reset(new ShelfPanel(ShelfPanel::Kind::tab));
    auto* view = new ShelfNotchView(m_notch.get());
    view->outlineEdge = edge;
    view->drawnEdge = edge;
    view->setCount(m_items.count());
    // The callbacks test a QPointer, so a notch event after the shelf is destroyed does nothing.
    QPointer<FileShelf> self(this);
    view->onActivate = [self] {
        if (self)
            self->show();
    };
    view->onHover = [self] {
        if (self && ShelfSettings::hover(self->m_prefs))
            self->show();
    };
    // A drop on the notch adds the files and opens the panel.
    view->onDrop = [self](const QList<QUrl>& files) {
        if (!self)
            return;
        self->add(files);
        self->show();
    };
    m_notch->setContent(view);
    m_notchView = view;
    m_notch->setGeometry(shelfFrame(kTabSize));
    showNotch();
}

void FileShelf::showNotch()
{
    if (!m_notch)
        return;
    m_notch->show();
    m_notch->raise();
}

void FileShelf::show()
{
    // Persists visibility first, so a later rebuild brings the shelf back.
    ShelfSettings::setVisible(m_prefs, true);
    m_collapseTask.stop();
    // An existing panel is only brought to the front.
    if (m_panel) {
        m_panel->show();
        m_panel->raise();
        return;
    }
    const Edge edge = ShelfSettings::edge(m_prefs);
    const bool floating = edge == Edge::floating;
    // In edge mode a notch must exist first; applySettings() builds it here without re-entering
    // show(), since the edge is not floating.
    if (!floating && !m_notch)
        applySettings();
    const QSize size = floating ? kFloatingPanelSize : kEdgePanelSize;
    m_panel.reset(new ShelfPanel(floating ? ShelfPanel::Kind::floating : ShelfPanel::Kind::edge));
    ShelfPanel* panel = m_panel.get();
    panel->resize(size);
    QPointer<FileShelf> self(this);
    panel->onCancel = [self] {
        if (self)
            self->collapseTapped();
    };
    panel->onClose = [self] {
        if (self)
            self->windowWillClose();
    };

    auto* content = new ShelfView(panel);
    if (!floating)
        content->outlineEdge = edge;
    content->onExit = [self] {
        if (self)
            self->scheduleCollapse();
    };
    content->onEnter = [self] {
        if (self)
            self->m_collapseTask.stop();
    };
    content->onDrop = [self](const QList<QUrl>& files) {
        if (self)
            self->add(files);
    };
    // An edge panel keeps an 18-pixel margin above and below its body.
    const int margin = floating ? 0 : 18;
    auto* body = new PanelBody(floating, content);
    body->setGeometry(0, margin, size.width(), size.height() - 2 * margin);
    // The inner area follows the panel's size.
    content->installEventFilter(this);

    auto* grid = new ShelfGrid(body);
    grid->setModel(m_model.get());
    // A drag out of the grid stops the collapse timer and blocks it, so the panel stays while
    // files are dragged; the drag's end restarts it.
    grid->onDragStarted = [self] {
        if (!self)
            return;
        self->m_draggingFiles = true;
        self->m_collapseTask.stop();
    };
    grid->onDragEnded = [self] {
        if (!self)
            return;
        self->m_draggingFiles = false;
        self->scheduleCollapse();
    };
    body->scroll = grid;

    if (!floating) {
        body->title = new QLabel(QStringLiteral("File Shelf"), body);
        QFont font = body->title->font();
        font.setPointSize(13);
        font.setWeight(QFont::DemiBold);
        body->title->setFont(font);
        body->collapse = new QToolButton(body);
        body->collapse->setAutoRaise(true);
        body->collapse->setIcon(symbolIcon(edge == Edge::left ? QStringLiteral("chevron.left") : QStringLiteral("chevron.right")));
        body->collapse->setAccessibleDescription(QStringLiteral("Collapse shelf"));
        body->collapse->setAccessibleName(QStringLiteral("Collapse shelf"));
        connect(body->collapse, &QToolButton::clicked, this, [self] {
            if (self)
                self->collapseTapped();
        });
    }
    body->empty = new QLabel(QStringLiteral("Drag files here"), body);
    body->empty->setAlignment(Qt::AlignCenter);
    body->empty->setForegroundRole(QPalette::PlaceholderText);
    body->empty->setAttribute(Qt::WA_TransparentForMouseEvents);
    body->clear = new QPushButton(Localization::string(QStringLiteral("Clear")), body);
    body->reveal = new QPushButton(Localization::string(QStringLiteral("Reveal")), body);
    body->hide = new QPushButton(Localization::string(QStringLiteral("Hide Shelf")), body);
    // Queued: each of them may take the panel down while its own click is being delivered.
    connect(body->clear, &QPushButton::clicked, this, &FileShelf::clearTapped, Qt::QueuedConnection);
    connect(body->reveal, &QPushButton::clicked, this, &FileShelf::revealTapped, Qt::QueuedConnection);
    connect(body->hide, &QPushButton::clicked, this, &FileShelf::hide, Qt::QueuedConnection);
    // The content is set before the body's final resize, so the body gets its real size inside the
    // panel.
    panel->setContent(content);
    body->resize(size.width(), size.height() - 2 * margin);

    // The floating panel is always placed on the primary screen, not on the chosen display.
    if (floating) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (screen)
            panel->move(floatingOrigin(size, screen->availableGeometry()));
        panel->show();
        panel->raise();
    } else {
        // The edge panel takes the notch's screen and edge, and the notch hides while the panel is
        // shown.
        panel->setGeometry(shelfFrame(size));
        panel->show();
        panel->raise();
        if (m_notch)
            m_notch->hide();
    }
    // These pointers are cleared wherever the panel goes, in destroyPanel() and windowWillClose().
    m_collection = grid;
    m_emptyLabel = body->empty;
    updateEmptyState();
}

bool FileShelf::eventFilter(QObject* watched, QEvent* event)
{
    // Resizes of the content resize the body to the same inner area (the margin above and below an
    // edge panel) that show() set.
    if (event->type() == QEvent::Resize && m_panel && watched == m_panel->content()) {
        const bool floating = m_panel->kind() == ShelfPanel::Kind::floating;
        const int margin = floating ? 0 : 18;
        auto* content = m_panel->content();
        for (QObject* child : content->children()) {
            if (auto* body = dynamic_cast<PanelBody*>(child))
                body->setGeometry(0, margin, content->width(), std::max(0, content->height() - 2 * margin));
        }
    }
    return QObject::eventFilter(watched, event);
}

void FileShelf::hide()
{
    // Persists hidden first, so the rebuild removes both windows.
    ShelfSettings::setVisible(m_prefs, false);
    applySettings();
}

void FileShelf::add(const QList<QUrl>& urls)
{
    const ShelfItems::AddOutcome outcome = m_items.add(urls);
    itemsChanged();
    // Paths the list refused are reported together, one per line.
    if (!outcome.refused.isEmpty() && m_hooks.report)
        m_hooks.report(outcome.refused.join(QLatin1Char('\n')));
}

void FileShelf::clearTapped()
{
    m_items.clear();
    itemsChanged();
}

void FileShelf::revealTapped()
{
    // An empty shelf does nothing. A shelf whose files have all disappeared reports that instead
    // of revealing.
    if (m_items.isEmpty())
        return;
    const QStringList existing = m_items.existingPaths();
    if (existing.isEmpty()) {
        if (m_hooks.report)
            m_hooks.report(Localization::string(QStringLiteral("The files on the shelf are no longer there.")));
        return;
    }
    if (m_hooks.reveal)
        m_hooks.reveal(existing);
}

void FileShelf::collapseTapped()
{
    destroyPanel();
    // The notch comes back only when the shelf is still visible in edge mode.
    if (isVisibleSetting() && ShelfSettings::edge(m_prefs) != Edge::floating)
        showNotch();
}

void FileShelf::scheduleCollapse()
{
    // A floating panel never collapses on its own.
    if (ShelfSettings::edge(m_prefs) == Edge::floating)
        return;
    m_collapseTask.start();
}

void FileShelf::destroyPanel()
{
    m_collapseTask.stop();
    if (!m_panel)
        return;
    // The callbacks are cleared before closing, so the close does not route into windowWillClose()
    // or collapseTapped().
    m_panel->onClose = nullptr;
    m_panel->onCancel = nullptr;
    m_panel->close();
    // The holder's deleter defers the deletion with deleteLater.
    m_panel.reset();
    m_collection = nullptr;
    m_emptyLabel = nullptr;
}

void FileShelf::windowWillClose()
{
    // The user closed the floating window: it goes, and with it the shelf's visibility.
    const bool floating = m_panel && m_panel->kind() == ShelfPanel::Kind::floating;
    // The window is already closing, so it is only released here; its holder defers the deletion,
    // which keeps this safe inside the window's own close event.
    m_collapseTask.stop();
    m_panel.reset();
    m_collection = nullptr;
    m_emptyLabel = nullptr;
    // Only closing the floating window hides the shelf. An edge panel's close leaves the setting
    // as it was.
    if (floating)
        ShelfSettings::setVisible(m_prefs, false);
}

void FileShelf::itemsChanged()
{
    // Reloads the model, then syncs the notch's count and the empty label.
    m_model->reload();
    updateEmptyState();
}

void FileShelf::updateEmptyState()
{
    // Either window may be absent; each one present is updated.
    if (m_notchView)
        m_notchView->setCount(m_items.count());
    if (m_emptyLabel)
        m_emptyLabel->setVisible(m_items.isEmpty());
}

} // namespace pelko
