/*
 * Keeps one top-level window per id and reuses it across show() calls: each show hides the
 * palette, swaps the window's content for a newly built view and raises it. The id rides on the
 * widget as a dynamic property, so one shared event filter can map a Close event back to its
 * window and call closed(). closed() runs that id's close action and discards the content, while
 * the window stays in the map for the next show. The free helpers build the pieces these windows
 * use: a scrolling page, an empty-state panel, a title row and a caption.
 */
#include "app/App/UtilityWindows.h"

#include "platform/SymbolIcons.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace pelko {

namespace {
// Caps on the minimum size: a window asked for 800 by 300 gets a minimum of 600 by 300, never more
// than the size asked for.
constexpr int kMinimumWidth = 600;
constexpr int kMinimumHeight = 420;
const char* const kIdProperty = "pelkoUtilityWindowId";
} // namespace

class UtilityWindows::CloseWatcher final : public QObject {
public:
    explicit CloseWatcher(UtilityWindows& owner) : m_owner(owner) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Returning false lets the close go through; the filter only observes it.
        if (event->type() == QEvent::Close)
            m_owner.closed(object->property(kIdProperty).toString());
        return false;
    }

private:
    UtilityWindows& m_owner;
};

UtilityWindows::UtilityWindows(std::function<void()> hidePalette)
    : m_hidePalette(std::move(hidePalette)), m_watcher(std::make_unique<CloseWatcher>(*this))
{
}

// Each window drops the filter before the watcher it points at can go.
UtilityWindows::~UtilityWindows()
{
    for (auto& [id, window] : m_windows)
        window->removeEventFilter(m_watcher.get());
}

void UtilityWindows::show(const QString& id, const QString& title, QSize size, std::function<void()> onClose,
                          const Content& content)
{
    if (m_hidePalette)
        m_hidePalette();
    auto it = m_windows.find(id);
    const bool isNew = it == m_windows.end();
    if (isNew) {
        auto window = std::make_unique<QWidget>();
        window->setProperty(kIdProperty, id);
        window->resize(size);
        new QVBoxLayout(window.get());
        window->layout()->setContentsMargins(0, 0, 0, 0);
        window->installEventFilter(m_watcher.get());
        it = m_windows.emplace(id, std::move(window)).first;
    }
    // A show without onClose drops any close action an earlier show of the same id left behind.
    if (onClose)
        m_closeActions[id] = std::move(onClose);
    else
        m_closeActions.erase(id);

    QWidget* window = it->second.get();
    window->setWindowTitle(title);
    window->setMinimumSize(std::min(size.width(), kMinimumWidth), std::min(size.height(), kMinimumHeight));
    QLayout* layout = window->layout();
    // The previous content is deleted before the new view goes in, so a reused window never shows
    // both.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (content)
        if (std::unique_ptr<QWidget> view = content())
            layout->addWidget(view.release());
    // Only a newly made window is centred on the primary screen; a reused one keeps its position.
    if (isNew)
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window->move(screen->availableGeometry().center() - window->rect().center());
    window->show();
    window->raise();
    window->activateWindow();
}

void UtilityWindows::close(const QString& id)
{
    // QWidget::close() sends a Close event, so the filter runs closed() as it does when the user
    // closes the window.
    if (const auto it = m_windows.find(id); it != m_windows.end())
        it->second->close();
}

QWidget* UtilityWindows::window(const QString& id) const
{
    const auto it = m_windows.find(id);
    return it == m_windows.end() ? nullptr : it->second.get();
}

void UtilityWindows::closed(const QString& id)
{
    // The action stays registered and runs again on every close until a later show replaces or
    // drops it.
    if (const auto action = m_closeActions.find(id); action != m_closeActions.end() && action->second)
        action->second();
    if (QWidget* window = this->window(id)) {
        QLayout* layout = window->layout();
        while (QLayoutItem* item = layout->takeAt(0)) {
            if (QWidget* widget = item->widget())
                widget->deleteLater();
            delete item;
        }
    }
}

// Fills view with a frameless scroll area that resizes its page and returns that page for the
// caller to lay out; view must have no layout yet, or the new one is not installed.
QWidget* scrollingPage(QWidget* view)
{
    auto* outer = new QVBoxLayout(view);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(view);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* page = new QWidget(scroll);
    scroll->setWidget(page);
    return page;
}

// Stacks a 48-pixel terminal symbol (the theme icon, or the bundled resource when the theme lacks
// it) over the bold title and the description, all centred; the layout reparents the caller's
// labels into the panel.
QWidget* emptyStatePanel(QWidget* parent, QLabel* title, QLabel* description)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("empty"));
    auto* layout = new QVBoxLayout(panel);
    layout->setAlignment(Qt::AlignHCenter);
    const SymbolIcons::Mapping symbol = SymbolIcons::lookup(QStringLiteral("terminal"));
    auto* icon = new QLabel(panel);
    icon->setPixmap(QIcon::fromTheme(symbol.themeName, QIcon(symbol.fallbackResource)).pixmap(48, 48));
    icon->setAlignment(Qt::AlignHCenter);
    layout->addWidget(icon);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setAlignment(Qt::AlignHCenter);
    layout->addWidget(title);
    description->setAlignment(Qt::AlignHCenter);
    layout->addWidget(description);
    return panel;
}

// The label is bold at 1.4 times the default point size; the stretch pushes the button to the
// right, and the button is returned for the caller to connect.
QPushButton* addTitleRow(QVBoxLayout* layout, QWidget* parent, const QString& title, const QString& buttonText,
                         const QString& buttonName)
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(title, parent);
    QFont big = label->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    label->setFont(big);
    row->addWidget(label);
    row->addStretch(1);
    auto* button = new QPushButton(buttonText, parent);
    button->setObjectName(buttonName);
    row->addWidget(button);
    layout->addLayout(row);
    return button;
}

// Text at 0.85 times the default point size, wrapped, in the palette's placeholder colour.
QLabel* wrappingCaption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace pelko
