#pragma once

#include "app/Assistant/ChatServices.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace pelko {

// The Ask screen's header row: back, the title with where prompts go, and New Chat, which is
// disabled while the conversation has no messages. In privacy mode the title is "Assistant"
// and the line below it "Content hidden in Privacy Mode". The palette view gives it its height.
class ChatHeader final : public QWidget {
    Q_OBJECT
public:
    ChatHeader(ChatServices services, QWidget* parent = nullptr);
    ~ChatHeader() override;

    QString title() const;
    QString subtitle() const;
    QPushButton* newChatButton() const { return m_newChat; }
    QPushButton* backButton() const { return m_back; }
    void sync();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    ChatServices m_services;
    QPushButton* m_back = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
    QPushButton* m_newChat = nullptr;
    QString m_titleText;
    QString m_subtitleText;
    int m_privacyObserver = 0;
};

} // namespace pelko
