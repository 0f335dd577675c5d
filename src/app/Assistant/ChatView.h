#pragma once

#include "app/Assistant/ChatServices.h"

#include <QTimer>
#include <QUuid>
#include <QWidget>

#include <map>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace pelko {

class ChatBubble;
class ChatComposer;
class FlowChips;
class SearchFieldHandle;

// The Ask screen's body: the message list (or, without messages, the empty state with the
// starters and the recent chats), the setup hint while no assistant can answer, the status line,
// and the composer with its Send or Stop button. It shows the palette model's conversation and
// query and changes them only through the model and the conversation.
//
// Changes are drawn at most once a frame, so that a streaming reply costs one layout per frame
// however fast its elements come. The list follows the latest message while its bottom is on
// screen; scrolled up, a growing reply leaves it where it is, and a new message brings it down.
class ChatView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFrameMs = 16;
    static constexpr std::size_t kRecentChats = 5;

    ChatView(ChatServices services, SearchFieldHandle& handle, QWidget* parent = nullptr);
    ~ChatView() override;

    // Draws the pending changes now instead of at the next frame.
    void syncNow();

    bool followLatest() const { return m_followLatest; }
    ChatComposer& composer() const { return *m_composer; }
    QScrollArea& list() const { return *m_scroll; }
    // What shows, for the tests and the screenshots.
    bool showsEmptyState() const;
    bool showsSetupHint() const;
    std::vector<ChatBubble*> bubbles() const;
    FlowChips& starters() const { return *m_starters; }
    QStringList recentChats() const;
    QPushButton* recentChat(int index) const;
    QPushButton* sendButton() const { return m_send; }
    QPushButton* stopButton() const { return m_stop; }
    QPushButton* setupButton() const { return m_setupButton; }
    QString statusText() const;
    bool showsPlaceholder() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Row {
        QWidget* row = nullptr;
        ChatBubble* bubble = nullptr;
    };

    void build();
    QWidget* buildEmptyState();
    QWidget* buildComposerArea();
    void schedule();
    void sync();
    void syncMessages();
    void syncEmptyState();
    void syncRecentChats();
    void syncComposer();
    void scrollToLatest();
    void anchorMoved();
    void startWith(const QString& starterId);
    void resume(const QUuid& entry);
    void copy(const QString& text);
    void paste(const QString& text);

    ChatServices m_services;
    SearchFieldHandle& m_handle;
    QTimer m_frame;
    bool m_followLatest = true;
    bool m_scrollPending = false;
    std::size_t m_shownCount = 0;
    bool m_hadMessages = false;
    int m_privacyObserver = 0;

    QScrollArea* m_scroll = nullptr;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_column = nullptr;
    QWidget* m_empty = nullptr;
    FlowChips* m_starters = nullptr;
    QWidget* m_recent = nullptr;
    QVBoxLayout* m_recentRows = nullptr;
    std::vector<std::pair<QUuid, QPushButton*>> m_recentButtons;
    QString m_recentSignature;
    std::vector<QUuid> m_order;
    std::map<QUuid, Row> m_rows;
    QWidget* m_anchor = nullptr;
    QWidget* m_setup = nullptr;
    QPushButton* m_setupButton = nullptr;
    QLabel* m_status = nullptr;
    QWidget* m_statusRow = nullptr;
    ChatComposer* m_composer = nullptr;
    QLabel* m_placeholder = nullptr;
    QPushButton* m_send = nullptr;
    QPushButton* m_stop = nullptr;
};

} // namespace pelko
