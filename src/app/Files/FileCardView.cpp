/*
 * Shows one file topic's status card in a widget. refresh() asks FileCards for the card, and
 * show() builds fresh rows of labels and buttons in place of the old ones. Each button runs its
 * row action, shows any failure message and then refreshes, so the card always reflects the state
 * after an action.
 */
#include "app/Files/FileCardView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelko {

FileCardView::FileCardView(FileCards& cards, const QString& topic, QWidget* parent)
    : QWidget(parent), m_cards(cards), m_topic(topic)
{
    m_layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_layout->addWidget(m_title);
    m_errorLabel = new QLabel(this);
    m_errorLabel->setWordWrap(true);
    m_errorLabel->hide();
    m_layout->addWidget(m_errorLabel);
    m_layout->addStretch();
    refresh();
}

void FileCardView::refresh()
{
    // The card may arrive after this widget is gone. QPointer then reads as null, and the callback
    // does nothing. A missing card leaves the current rows as they are.
    QPointer<FileCardView> self(this);
    m_cards.card(m_topic, [self](std::optional<FileCards::Card> card) {
        if (self && card)
            self->show(*card);
    });
}

void FileCardView::show(const FileCards::Card& card)
{
    m_title->setText(card.title);
    // A button of the old rows may be the one whose click asked for these.
    if (m_rows) {
        m_rows->hide();
        m_rows->deleteLater();
    }
    m_rows = new QWidget(this);
    auto* rows = new QVBoxLayout(m_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    for (const ConnectionRow& row : card.rows) {
        auto* line = new QHBoxLayout;
        auto* text = new QLabel(row.detail.isEmpty() ? row.title : row.title + u'\n' + row.detail, m_rows);
        text->setWordWrap(true);
        line->addWidget(text, 1);
        for (const ConnectionAction& action : row.actions) {
            auto* button = new QPushButton(action.title, m_rows);
            // Named "row/action", for example "file.undo/Undo".
            button->setObjectName(row.id + u'/' + action.id);
            const auto run = action.run;
            connect(button, &QPushButton::clicked, this, [this, run] {
                const std::optional<QString> failure = run ? run() : std::nullopt;
                // A successful action clears any earlier error message.
                m_error = failure.value_or(QString());
                m_errorLabel->setText(m_error);
                m_errorLabel->setVisible(!m_error.isEmpty());
                refresh();
            });
            line->addWidget(button);
        }
        rows->addLayout(line);
    }
    // Index 1 puts the rows under the title and above the error label and the stretch.
    m_layout->insertWidget(1, m_rows);
}

} // namespace pelko
