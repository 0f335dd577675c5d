/*
 * Builds the Ask screen's widgets once and keeps them in step with the palette model. Change
 * signals from the conversation, the model, the chat history and the preferences all call
 * schedule, which starts a single-shot frame timer while the view is visible. The timer runs sync,
 * which updates the messages, the empty state, the setup hint, the status line and the composer,
 * in that order. Message rows are kept per message id and are reordered rather than rebuilt.
 * Recent-chat rows are rebuilt only when their ids, titles or relative dates change. User actions
 * go back through the model, the conversation, the clipboard and the paster.
 */
#include "app/Assistant/ChatView.h"

#include "app/Assistant/ChatBubble.h"
#include "app/Assistant/ChatComposer.h"
#include "app/Assistant/ChatStyle.h"
#include "app/Assistant/FlowChips.h"
#include "app/Clipboard/Paster.h"
#include "app/Model/PaletteModel.h"
#include "app/Model/PrivacyMode.h"
#include "app/Panel/SearchField.h"
#include "app/Quick/ClipboardTransforms.h"
#include "core/assistant/AssistantConversation.h"
#include "core/assistant/ChatHistory.h"
#include "core/assistant/ChatStarter.h"
#include "core/assistant/Intelligence.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/text/RelativeTime.h"
#include "platform/Clipboard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace pelko {

namespace {

// The editor box's fixed height; the placeholder label is placed inside it at (5, 8).
constexpr int kComposerHeight = 62;
// A user bubble gets this left space and is then pushed right by a stretch, while a reply fills
// the width up to kReplyIndent on the right.
constexpr int kUserIndent = 60;
constexpr int kReplyIndent = 30;

// The button never takes focus, so clicking it leaves the focus in the composer; an icon, when
// given, is drawn at 12 by 12.
QPushButton* borderless(const QString& text, const QIcon& icon, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    if (!icon.isNull()) {
        button->setIcon(icon);
        button->setIconSize(QSize(12, 12));
    }
    return button;
}

QLabel* styledLabel(const QString& text, ChatStyle::Text style, ChatStyle::Tone tone, QWidget* parent,
                    QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel(text, parent);
    ChatStyle::apply(*label, style, tone, weight);
    return label;
}

// One recent chat: the clock symbol, the title on one line, and how long ago it was archived, on
// a rounded fill of the text colour at 4 %; the whole row is the click target.
class RecentChatRow final : public QPushButton {
public:
    // The row's height is the font's line height plus 10 pixels of padding; its width expands with
    // the list.
    RecentChatRow(const ChatHistory::Entry& entry, const QString& when, QIcon clock, QWidget* parent)
        : QPushButton(parent), m_title(entry.title), m_when(when), m_clock(std::move(clock))
    {
        setObjectName(QStringLiteral("recentChat"));
        setAccessibleName(entry.title);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(fontMetrics().height() + 10);
    }
    QString title() const { return m_title; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 8, 8);
        // A pressed row darkens from 4 % to 10 % of the text colour.
        p.fillPath(shape, ChatStyle::fill(palette(), isDown() ? 0.10 : 0.04));
        int x = 8;
        if (!m_clock.isNull()) {
            m_clock.paint(&p, QRect(x, (height() - 12) / 2, 12, 12));
            x += 12 + 8;
        }
        const QFont caption = ChatStyle::font(ChatStyle::Text::caption);
        const int whenWidth = QFontMetrics(caption).horizontalAdvance(m_when);
        // The title gets what is left after the left padding, the icon, 8 pixels, the date's width
        // and 8 more. For example, a 300-wide row with the icon (x = 28) and a 60-pixel date
        // leaves 300 − 28 − 8 − 60 − 8 = 196 for the elided title. The width is clamped at zero
        // for narrow rows.
        const int titleWidth = std::max(0, width() - x - 8 - whenWidth - 8);
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(QRect(x, 0, titleWidth, height()), Qt::AlignVCenter | Qt::AlignLeft,
                   fontMetrics().elidedText(m_title, Qt::ElideRight, titleWidth));
        p.setFont(caption);
        p.setPen(ChatStyle::colour(palette(), ChatStyle::Tone::tertiary));
        // The date is right-aligned against the 8-pixel right padding, in the caption font and the
        // tertiary tone.
        p.drawText(QRect(width() - 8 - whenWidth, 0, whenWidth, height()), Qt::AlignVCenter | Qt::AlignRight, m_when);
    }

private:
    QString m_title;
    QString m_when;
    QIcon m_clock;
};

} // namespace

// The frame timer is single-shot, so many schedule calls within kFrameMs collapse into one sync.
// build runs before any change signal is connected, so a scheduled sync always finds the widgets.
ChatView::ChatView(ChatServices services, SearchFieldHandle& handle, QWidget* parent)
    : QWidget(parent), m_services(std::move(services)), m_handle(handle)
{
    m_frame.setSingleShot(true);
    m_frame.setInterval(kFrameMs);
    connect(&m_frame, &QTimer::timeout, this, [this] { sync(); });
    build();
    AssistantConversation& chat = m_services.model.chat();
    connect(&chat, &AssistantConversation::changed, this, [this] { schedule(); });
    connect(&m_services.model, &PaletteModel::changed, this, [this] { schedule(); });
    connect(&m_services.model.chatHistory(), &ChatHistory::changed, this, [this] { schedule(); });
    // The observer's handle is kept so that the destructor can remove the callback before this
    // view goes away.
    m_privacyObserver = m_services.prefs.observe(QString(), [this](const QString&) { schedule(); });
}

ChatView::~ChatView()
{
    m_services.prefs.removeObserver(m_privacyObserver);
}

void ChatView::build()
{
    // The layout runs, top to bottom: the scrolling list, the setup hint, the status row, a
    // one-pixel divider and the composer area. Only the list has stretch, so the other parts keep
    // their natural heights.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_content = new QWidget;
    m_content->setAutoFillBackground(false);
    m_column = new QVBoxLayout(m_content);
    m_column->setContentsMargins(20, 20, 20, 20);
    m_column->setSpacing(18);
    m_empty = buildEmptyState();
    m_column->addWidget(m_empty);
    // A one-pixel marker that stays after every message row, because rows are inserted before it;
    // anchorMoved checks whether it is on screen to decide whether to keep following.
    m_anchor = new QWidget(m_content);
    m_anchor->setObjectName(QStringLiteral("latest"));
    m_anchor->setFixedHeight(1);
    m_column->addWidget(m_anchor);
    // The trailing stretch keeps a short conversation at the top of the viewport instead of
    // spreading it out.
    m_column->addStretch(1);
    m_scroll->setWidget(m_content);
    column->addWidget(m_scroll, 1);
    QScrollBar* bar = m_scroll->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this] { anchorMoved(); });
    // When the content grows, for example with a streaming reply, the range changes after layout;
    // while following, or with a scroll pending, the bar is pinned again to the new maximum.
    connect(bar, &QScrollBar::rangeChanged, this, [this] {
        if (m_followLatest || m_scrollPending)
            scrollToLatest();
    });

    m_setup = new QWidget(this);
    auto* setup = new QVBoxLayout(m_setup);
    setup->setContentsMargins(20, 8, 20, 8);
    setup->setSpacing(8);
    m_setupButton = borderless(Localization::string(QStringLiteral("Set Up Assistant…")),
                               m_services.symbols ? m_services.symbols(QStringLiteral("gearshape")) : QIcon(), m_setup);
    connect(m_setupButton, &QPushButton::clicked, this, [this] {
        // The tab is stored before the settings window opens, so the window opens on the assistant
        // page.
        m_services.prefs.setString(QStringLiteral("settingsTab"), QStringLiteral("assistant"));
        m_services.openSettings();
    });
    setup->addWidget(m_setupButton, 0, Qt::AlignLeft);
    auto* draft = styledLabel(
        Localization::string(QStringLiteral("Your draft stays in Pelko until you send it. After setup, open Ask to continue.")),
        ChatStyle::Text::caption, ChatStyle::Tone::secondary, m_setup);
    draft->setWordWrap(true);
    setup->addWidget(draft);
    column->addWidget(m_setup);

    m_statusRow = new QWidget(this);
    auto* status = new QHBoxLayout(m_statusRow);
    status->setContentsMargins(20, 0, 20, 10);
    m_status = styledLabel(QString(), ChatStyle::Text::caption, ChatStyle::Tone::secondary, m_statusRow);
    m_status->setWordWrap(true);
    // The ignored horizontal policy lets long status text wrap within the row instead of asking
    // the layout for more width.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status->addWidget(m_status, 1);
    column->addWidget(m_statusRow);

    auto* divider = new QWidget(this);
    divider->setObjectName(QStringLiteral("separator"));
    divider->setFixedHeight(1);
    column->addWidget(divider);
    column->addWidget(buildComposerArea());
}

QWidget* ChatView::buildEmptyState()
{
    auto* empty = new QWidget(m_content);
    auto* column = new QVBoxLayout(empty);
    column->setContentsMargins(0, 12, 0, 12);
    column->setSpacing(14);

    auto* intro = new QVBoxLayout;
    intro->setSpacing(6);
    intro->addWidget(styledLabel(Localization::string(QStringLiteral("What would you like to work on?")),
                                 ChatStyle::Text::headline, ChatStyle::Tone::primary, empty));
    intro->addWidget(styledLabel(Localization::string(QStringLiteral("Ask a question, then keep the conversation going.")),
                                 ChatStyle::Text::callout, ChatStyle::Tone::secondary, empty));
    column->addLayout(intro);

    // The starters begin with no chips; syncEmptyState fills them each time the empty state is
    // drawn.
    m_starters = new FlowChips({}, m_services.symbols, empty);
    column->addWidget(m_starters);

    m_recent = new QWidget(empty);
    auto* recent = new QVBoxLayout(m_recent);
    recent->setContentsMargins(0, 0, 0, 0);
    recent->setSpacing(6);
    auto* heading = styledLabel(Localization::string(QStringLiteral("Recent chats")), ChatStyle::Text::caption,
                                ChatStyle::Tone::secondary, m_recent, QFont::DemiBold);
    heading->setContentsMargins(0, 8, 0, 0);
    recent->addWidget(heading);
    // syncRecentChats fills and empties this layout, while the heading and the footnote around it
    // stay.
    m_recentRows = new QVBoxLayout;
    m_recentRows->setSpacing(6);
    recent->addLayout(m_recentRows);
    recent->addWidget(styledLabel(Localization::string(QStringLiteral("A resumed chat starts with a fresh context; the words stay.")),
                                  ChatStyle::Text::caption2, ChatStyle::Tone::tertiary, m_recent));
    column->addWidget(m_recent);
    return empty;
}

QWidget* ChatView::buildComposerArea()
{
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);

    auto* editor = new QWidget(area);
    editor->setFixedHeight(kComposerHeight);
    m_composer = new ChatComposer(m_handle, editor);
    auto* editorLayout = new QHBoxLayout(editor);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    editorLayout->addWidget(m_composer);
    // Over the editor, without taking its clicks.
    m_placeholder = new QLabel(Localization::string(QStringLiteral("Message…")), editor);
    m_placeholder->setFont(m_composer->font());
    QPalette dim = m_placeholder->palette();
    dim.setColor(QPalette::WindowText, ChatStyle::colour(palette(), ChatStyle::Tone::secondary));
    m_placeholder->setPalette(dim);
    m_placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_placeholder->move(5, 8);
    m_placeholder->adjustSize();
    m_placeholder->raise();
    column->addWidget(editor);

    PaletteModel& model = m_services.model;
    // The composer keeps no text of its own: each edit becomes the model's query, which
    // syncComposer writes back.
    m_composer->onTextEdited = [&model](const QString& text) { model.setQuery(text); };
    m_composer->onSubmit = [&model] { model.submit(); };
    // Cancelling first tries model.back(), and the palette hides only when that returns false.
    m_composer->onCancel = [&model] {
        if (!model.back())
            model.hide();
    };

    auto* controls = new QHBoxLayout;
    controls->setContentsMargins(0, 0, 0, 0);
    controls->addWidget(styledLabel(Localization::string(QStringLiteral("Return to send · Shift Return for a new line")),
                                    ChatStyle::Text::caption2, ChatStyle::Tone::secondary, area));
    controls->addStretch(1);
    auto symbol = [this](const char* name) {
        return m_services.symbols ? m_services.symbols(QString::fromLatin1(name)) : QIcon();
    };
    m_stop = borderless(Localization::string(QStringLiteral("Stop")), symbol("stop.fill"), area);
    connect(m_stop, &QPushButton::clicked, this, [this] { m_services.model.chat().stop(); });
    m_send = borderless(Localization::string(QStringLiteral("Send")), symbol("arrow.up"), area);
    // After sending, the focus goes back through the handle so that the next message can be typed
    // at once.
    connect(m_send, &QPushButton::clicked, this, [this] {
        m_services.model.submit();
        m_handle.focus();
    });
    controls->addWidget(m_stop);
    controls->addWidget(m_send);
    column->addLayout(controls);
    return area;
}

void ChatView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Each visit starts at the latest message, with the focus in the composer.
    m_followLatest = true;
    m_scrollPending = true;
    // sync runs at once, not on the timer, because schedule ignored every change while the view
    // was hidden.
    sync();
    // The focus is set on the next turn of the event loop, after the show has finished.
    QTimer::singleShot(0, this, [this] { m_handle.focus(); });
}

void ChatView::schedule()
{
    // Hidden (the palette is in another mode), nothing is drawn: showing the screen brings it
    // up to date. This also keeps the clipboard unread while the user searches.
    if (!isVisible())
        return;
    // An active timer already covers this change; starting it again would push the frame back each
    // time during a stream of changes.
    if (!m_frame.isActive())
        m_frame.start();
}

void ChatView::syncNow()
{
    m_frame.stop();
    sync();
}

void ChatView::sync()
{
    // The timer is stopped here as well, so a sync reached from showEvent or syncNow cancels the
    // pending frame.
    m_frame.stop();
    const AssistantConversation& chat = m_services.model.chat();
    const bool hasMessages = !chat.messages().empty();
    syncMessages();
    syncEmptyState();
    const Intelligence* assistant = m_services.model.assistant();
    // The setup hint shows when there is no assistant, or while the assistant reports a status
    // message.
    m_setup->setVisible(!assistant || assistant->statusMessage().has_value());
    const std::optional<QString> status = m_services.model.displayStatus();
    m_statusRow->setVisible(status.has_value());
    if (status && m_status->text() != *status)
        m_status->setText(*status);
    syncComposer();
    // The composer takes the focus back when the conversation empties (after New Chat).
    if (m_hadMessages && !hasMessages && isVisible())
        m_handle.focus();
    m_hadMessages = hasMessages;
}

// Keeps one Row per message id. When the id sequence differs from m_order, rows of vanished
// messages are deleted and the other rows are detached. Every message's row, new or reused, is
// then inserted in order from layout index 1. Sender and text are refreshed for every message on
// every sync, whether or not the order changed.
void ChatView::syncMessages()
{
    const AssistantConversation& chat = m_services.model.chat();
    const std::vector<AssistantConversation::Message>& messages = chat.messages();
    std::vector<QUuid> order;
    order.reserve(messages.size());
    for (const AssistantConversation::Message& message : messages)
        order.push_back(message.id);
    if (order != m_order) {
        // Rows of messages that are gone go; the others are put back in the conversation's order.
        for (auto it = m_rows.begin(); it != m_rows.end();) {
            if (std::find(order.begin(), order.end(), it->first) == order.end()) {
                // The widget's deletion is deferred, but its entry leaves the map at once, so
                // later lookups cannot find it.
                it->second.row->deleteLater();
                it = m_rows.erase(it);
            } else {
                m_column->removeWidget(it->second.row);
                ++it;
            }
        }
        int index = 1; // after the empty state
        for (const AssistantConversation::Message& message : messages) {
            auto found = m_rows.find(message.id);
            if (found == m_rows.end()) {
                const bool user = message.role == AssistantConversation::Message::Role::user;
                Row row;
                row.row = new QWidget(m_content);
                auto* line = new QHBoxLayout(row.row);
                line->setContentsMargins(0, 0, 0, 0);
                line->setSpacing(0);
                ChatBubble::Actions actions{
                    .copy = [this](const QString& text) { copy(text); },
                    .paste = [this](const QString& text) { paste(text); },
                    .pasteLabel = [this] { return m_services.paster.primaryLabel(); },
                    .symbols = m_services.symbols,
                };
                row.bubble = new ChatBubble(user ? ChatBubble::Role::user : ChatBubble::Role::assistant, std::move(actions), row.row);
                if (user) {
                    line->addSpacing(kUserIndent);
                    line->addStretch(1);
                    line->addWidget(row.bubble, 0);
                } else {
                    line->addWidget(row.bubble, 1);
                    line->addSpacing(kReplyIndent);
                }
                found = m_rows.emplace(message.id, row).first;
            }
            // Inserting in front of the anchor keeps the anchor and the stretch last. For example,
            // with messages A and B the rows land at indexes 1 and 2, which pushes the anchor to
            // 3.
            m_column->insertWidget(index++, found->second.row);
            found->second.row->show();
        }
        m_order = std::move(order);
    }
    const QString you = QStringLiteral("You");
    // Assistant bubbles get the assistant's name, or an empty sender when there is no assistant.
    const QString name = m_services.model.assistant() ? m_services.model.assistant()->name() : QString();
    for (const AssistantConversation::Message& message : messages) {
        const Row& row = m_rows.at(message.id);
        row.bubble->setSender(message.role == AssistantConversation::Message::Role::user ? you : name);
        // Every bubble receives the conversation's single loading flag, not one per message.
        row.bubble->setContent(message.text, chat.isLoading());
    }
    // A new message always brings the list to the bottom; growth only while following.
    if (messages.size() != m_shownCount)
        m_scrollPending = true;
    m_shownCount = messages.size();
    if (m_scrollPending || m_followLatest) {
        // Activating the layout first makes the scroll bar's maximum include the new rows before
        // the list scrolls to it.
        m_content->layout()->activate();
        scrollToLatest();
    }
}

void ChatView::syncEmptyState()
{
    // The clipboard is read only while the empty state shows, because the starters on offer depend
    // on its text.
    const bool empty = m_services.model.chat().messages().empty();
    m_empty->setVisible(empty);
    if (!empty)
        return;
    const std::optional<QString> clipboard = ClipboardTransforms::clipboardText(m_services.clipboard);
    std::vector<FlowChips::Item> items;
    for (const ChatStarter& starter : ChatStarter::all(clipboard)) {
        const QString id = starter.id;
        // The lambda captures only the starter's id, and startWith looks the starter up again so
        // that its message uses the clipboard as it is at click time.
        items.push_back({starter.id, starter.label, starter.symbol, [this, id] { startWith(id); }});
    }
    m_starters->setItems(std::move(items));
    syncRecentChats();
}

// Shows at most kRecentChats (5) entries from the front of the history. A signature of each shown
// entry's id, title and relative date is compared with the previous one, and only a difference
// rebuilds the rows. A relative date that changes wording between syncs therefore also rebuilds
// them.
void ChatView::syncRecentChats()
{
    const std::vector<ChatHistory::Entry>& all = m_services.model.chatHistory().all();
    const std::size_t shown = std::min(all.size(), kRecentChats);
    QStringList signature;
    std::vector<QString> dates;
    for (std::size_t i = 0; i < shown; ++i) {
        dates.push_back(RelativeTime::string(all[i].date, m_services.clock));
        signature << all[i].id.toString() << all[i].title << dates.back();
    }
    // The section hides when the history is empty; the rows are still reconciled below, so old
    // ones are removed.
    m_recent->setVisible(shown > 0);
    const QString joined = signature.join(QChar(0x1F));
    if (joined == m_recentSignature)
        return;
    m_recentSignature = joined;
    for (const auto& [id, button] : m_recentButtons) {
        // Old rows are hidden at once so they vanish in this frame, and deleteLater frees them
        // afterwards.
        button->hide();
        button->deleteLater();
    }
    m_recentButtons.clear();
    const QIcon clock = m_services.symbols ? m_services.symbols(QStringLiteral("clock.arrow.circlepath")) : QIcon();
    for (std::size_t i = 0; i < shown; ++i) {
        auto* row = new RecentChatRow(all[i], dates[i], clock, m_recent);
        const QUuid id = all[i].id;
        // A click resumes by id, not by index, so resume finds the entry again in the history as
        // it is then.
        connect(row, &QPushButton::clicked, this, [this, id] { resume(id); });
        m_recentRows->addWidget(row);
        m_recentButtons.emplace_back(id, row);
    }
}

void ChatView::syncComposer()
{
    const QString& query = m_services.model.query();
    // Outside ask mode the query is the search field's.
    if (isVisible())
        m_composer->setText(query);
    // The placeholder follows the model's query even when the composer's text was not written.
    m_placeholder->setVisible(query.isEmpty());
    const bool loading = m_services.model.chat().isLoading();
    // While a reply loads, Stop takes the place of Send.
    m_stop->setVisible(loading);
    m_send->setVisible(!loading);
    // Send is disabled for an empty or whitespace-only query; for example, "  " trims to empty.
    m_send->setEnabled(!query.trimmed().isEmpty());
}

void ChatView::scrollToLatest()
{
    // The pending flag is cleared before the scroll. setValue may emit valueChanged and so run
    // anchorMoved with the old layout, which is why m_followLatest is set to true only afterwards.
    QScrollBar* bar = m_scroll->verticalScrollBar();
    m_scrollPending = false;
    bar->setValue(bar->maximum());
    m_followLatest = true;
}

void ChatView::anchorMoved()
{
    // The bottom anchor is on screen while its top is within the viewport.
    const int top = m_anchor->geometry().top();
    const int value = m_scroll->verticalScrollBar()->value();
    // For example, with a viewport 400 high at value 1000, the list follows while the anchor's top
    // is at most 1400.
    m_followLatest = top <= value + m_scroll->viewport()->height();
}

void ChatView::startWith(const QString& starterId)
{
    // The clipboard is read again at click time. An id that is no longer offered does nothing.
    const std::optional<QString> clipboard = ClipboardTransforms::clipboardText(m_services.clipboard);
    for (const ChatStarter& starter : ChatStarter::all(clipboard)) {
        if (starter.id != starterId)
            continue;
        m_services.model.setQuery(starter.message(clipboard));
        m_services.model.submit();
        m_handle.focus();
        return;
    }
}

void ChatView::resume(const QUuid& entry)
{
    const std::vector<ChatHistory::Entry>& all = m_services.model.chatHistory().all();
    const auto found = std::find_if(all.begin(), all.end(), [&entry](const ChatHistory::Entry& e) { return e.id == entry; });
    // An id that is not in the current history is ignored.
    if (found == all.end())
        return;
    m_services.model.resumeChat(*found);
    m_handle.focus();
}

void ChatView::copy(const QString& text)
{
    // A refused copy shows its reason on the status line; a successful one shows nothing.
    if (const Availability copied = m_services.clipboard.setText(text); !copied)
        m_services.model.setStatus(copied.reason);
}

void ChatView::paste(const QString& text)
{
    // The text is copied first. The paster finishes only after the clipboard has accepted it; a
    // refusal stops here with its reason shown.
    if (const Availability copied = m_services.clipboard.setText(text); !copied) {
        m_services.model.setStatus(copied.reason);
        return;
    }
    m_services.paster.finish();
}

bool ChatView::showsEmptyState() const
{
    // isVisibleTo answers relative to this view, so these queries work even while the view itself
    // is hidden.
    return m_empty->isVisibleTo(this);
}

bool ChatView::showsSetupHint() const
{
    return m_setup->isVisibleTo(this);
}

std::vector<ChatBubble*> ChatView::bubbles() const
{
    std::vector<ChatBubble*> out;
    for (const QUuid& id : m_order)
        out.push_back(m_rows.at(id).bubble);
    return out;
}

QStringList ChatView::recentChats() const
{
    QStringList titles;
    for (const auto& [id, button] : m_recentButtons)
        titles << static_cast<RecentChatRow*>(button)->title();
    return titles;
}

QPushButton* ChatView::recentChat(int index) const
{
    // An index out of range gives nullptr.
    return index >= 0 && index < int(m_recentButtons.size()) ? m_recentButtons[size_t(index)].second : nullptr;
}

QString ChatView::statusText() const
{
    return m_statusRow->isVisibleTo(this) ? m_status->text() : QString();
}

bool ChatView::showsPlaceholder() const
{
    return m_placeholder->isVisibleTo(this);
}

} // namespace pelko
