/*
 * Builds the Ask screen's header: a back button that calls the model's back(), two single-line
 * labels for title and subtitle, and a New Chat button that calls newChat(). sync() recomputes
 * both texts from the privacy preference, the model's mode chip and the assistant's privacy note,
 * keeps them whole, and then elides them to the labels' widths. It runs on any model change, on a
 * change to the conversation's messages, on a change to the privacy preference, and when the
 * widget is shown. While the header is hidden it does nothing, and showEvent() catches up.
 */
#include "app/Assistant/ChatHeader.h"

#include "app/Assistant/ChatStyle.h"
#include "app/Model/PaletteModel.h"
#include "app/Model/PrivacyMode.h"
#include "core/assistant/AssistantConversation.h"
#include "core/assistant/Intelligence.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelko {

ChatHeader::ChatHeader(ChatServices services, QWidget* parent) : QWidget(parent), m_services(std::move(services))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 0, 20, 0);
    row->setSpacing(12);

    m_back = new QPushButton(this);
    m_back->setFlat(true);
    m_back->setFocusPolicy(Qt::NoFocus);
    m_back->setCursor(Qt::PointingHandCursor);
    m_back->setToolTip(QStringLiteral("Back to search"));
    m_back->setAccessibleName(QStringLiteral("Back to search"));
    // Falls back to a text chevron when no symbol source is given or it has no icon for this name.
    const QIcon chevron = m_services.symbols ? m_services.symbols(QStringLiteral("chevron.left")) : QIcon();
    if (chevron.isNull())
        m_back->setText(QStringLiteral("‹"));
    else
        m_back->setIcon(chevron);
    connect(m_back, &QPushButton::clicked, this, [this] { m_services.model.back(); });
    row->addWidget(m_back);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(3);
    titles->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(this);
    ChatStyle::apply(*m_title, ChatStyle::Text::headline, ChatStyle::Tone::primary);
    m_subtitle = new QLabel(this);
    ChatStyle::apply(*m_subtitle, ChatStyle::Text::caption, ChatStyle::Tone::secondary);
    // The stretches above and below centre the two lines vertically in whatever height the row
    // gets.
    titles->addStretch(1);
    for (QLabel* line : {m_title, m_subtitle}) {
        // Ignored width keeps a long title from widening the row; elide() shortens it to the width
        // the label gets instead.
        line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        line->setWordWrap(false);
        titles->addWidget(line);
    }
    titles->addStretch(1);
    row->addLayout(titles, 1);

    m_newChat = new QPushButton(Localization::string(QStringLiteral("New Chat")), this);
    m_newChat->setFlat(true);
    m_newChat->setFocusPolicy(Qt::NoFocus);
    m_newChat->setCursor(Qt::PointingHandCursor);
    if (m_services.symbols)
        m_newChat->setIcon(m_services.symbols(QStringLiteral("square.and.pencil")));
    connect(m_newChat, &QPushButton::clicked, this, [this] { m_services.model.newChat(); });
    row->addWidget(m_newChat);

    connect(&m_services.model, &PaletteModel::changed, this, [this] { sync(); });
    // Only the message list matters here, since it decides whether New Chat is enabled.
    connect(&m_services.model.chat(), &AssistantConversation::changed, this, [this](AssistantConversation::Field field) {
        if (field == AssistantConversation::Field::messages)
            sync();
    });
    // The returned id is kept so the destructor can remove this observer.
    m_privacyObserver = m_services.prefs.observe(QString::fromLatin1(PrivacyMode::kKey), [this](const QString&) { sync(); });
}

ChatHeader::~ChatHeader()
{
    m_services.prefs.removeObserver(m_privacyObserver);
}

void ChatHeader::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    sync();
}

void ChatHeader::sync()
{
    // Brought up to date when shown.
    if (!isVisible())
        return;
    const bool privacy = PrivacyMode::isOn(m_services.prefs);
    // With no mode chip the title is empty.
    const QString title = privacy ? Localization::string(QStringLiteral("Assistant"))
                                  : m_services.model.modeChip().value_or(QString());
    const Intelligence* assistant = m_services.model.assistant();
    const QString subtitle = privacy ? Localization::string(QStringLiteral("Content hidden in Privacy Mode"))
                                     : assistant ? assistant->privacyNote() : QString();
    m_titleText = title;
    m_subtitleText = subtitle;
    // The whole texts are stored first, so elide() can lengthen them again when the header widens.
    elide();
    m_newChat->setEnabled(!m_services.model.chat().messages().empty());
}

void ChatHeader::elide()
{
    auto show = [](QLabel* label, const QString& text) {
        // The floor of 40 px means a label that has no width yet still shows a short elided text.
        const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, std::max(40, label->width()));
        if (label->text() != shown)
            label->setText(shown);
        // The tooltip holds the full text only when it was cut.
        label->setToolTip(shown == text ? QString() : text);
    };
    show(m_title, m_titleText);
    show(m_subtitle, m_subtitleText);
}

void ChatHeader::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    elide();
}

// The full text, not the elided one the label shows.
QString ChatHeader::title() const
{
    return m_titleText;
}

QString ChatHeader::subtitle() const
{
    return m_subtitleText;
}

} // namespace pelko
