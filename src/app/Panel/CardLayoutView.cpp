/*
 * Lays out the card mode as a list column, a 1-pixel separator and a card column, and keeps them
 * in step with the model. sync() runs on construction, when a factory is set, and on query, mode
 * or results changes. It swaps the list for a hint when there are no rows. It rebuilds the card
 * only when the topic changes or that topic's factory is replaced. Cards come from factories keyed
 * by Card kind, and each receives the card column as its parent.
 */
#include "app/Panel/CardLayoutView.h"

#include "app/Model/PaletteModel.h"
#include "app/Panel/CardLayout.h"
#include "app/Panel/PaneHint.h"
#include "core/i18n/Localization.h"
#include "platform/IconCache.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace pelko {

std::optional<CardLayoutView::Topic> CardLayoutView::topic(const PaletteModel& model)
{
    // A connection request wins over a system-status topic when both are present.
    if (const std::optional<ConnectionRequest> request = model.connectionRequest())
        return Topic{Card::connections, request->topic};
    if (const std::optional<QString> status = model.systemStatusTopic())
        return Topic{Card::systemStatus, *status};
    return std::nullopt;
}

QString CardLayoutView::hintText()
{
    return Localization::string(QStringLiteral("Keep typing to search alongside this card"));
}

CardLayoutView::CardLayoutView(PaletteModel& model, IconCache& icons, QWidget* list, QWidget* parent)
    : QWidget(parent), m_model(model), m_list(list)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_listColumn = new QWidget(this);
    auto* listColumn = new QVBoxLayout(m_listColumn);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(0);
    // The list widget passed in is reparented into the list column and becomes this view's
    // descendant.
    m_list->setParent(m_listColumn);
    listColumn->addWidget(m_list);
    m_hint = new PaneHint(icons.symbol(QStringLiteral("magnifyingglass")), hintText(), m_listColumn);
    listColumn->addWidget(m_hint);
    row->addWidget(m_listColumn);

    auto* separator = new QWidget(this);
    separator->setObjectName(QStringLiteral("separator")); // the palette view colours it
    separator->setFixedWidth(1);
    row->addWidget(separator);

    m_cardColumn = new QWidget(this);
    auto* cardColumn = new QVBoxLayout(m_cardColumn);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->setSpacing(0);
    cardColumn->addStretch(1);
    row->addWidget(m_cardColumn);

    // Only query, mode and results changes resync the view; other fields leave it as it is.
    connect(&model, &PaletteModel::changed, this, [this](PaletteModel::Field field) {
        if (field == PaletteModel::Field::query || field == PaletteModel::Field::mode
            || field == PaletteModel::Field::results)
            sync();
    });
    sync();
}

void CardLayoutView::setCardFactory(Card card, CardFactory factory)
{
    m_factories[card] = std::move(factory);
    // Only the card of the topic shown now is built again.
    if (m_topic && m_topic->card == card)
        m_built = false;
    sync();
}

bool CardLayoutView::showsHint() const
{
    // isVisibleTo(this) reads visibility relative to this view, so it holds even while the palette
    // itself is hidden.
    return m_hint->isVisibleTo(this);
}

void CardLayoutView::sync()
{
    const bool rows = !m_model.results().empty();
    // Visibility is set only when a widget differs from what the rows require.
    if (m_list->isVisibleTo(this) != rows || m_hint->isVisibleTo(this) == rows) {
        m_list->setVisible(rows);
        m_hint->setVisible(!rows);
    }

    const std::optional<Topic> now = topic(m_model);
    // setCardFactory() clears m_built, which forces a rebuild even when the topic is unchanged.
    if (m_built && now == m_topic)
        return;
    m_topic = now;
    m_built = true;
    if (m_card) {
        m_card->hide();
        // deleteLater() defers destruction to the event loop, so a card still inside an event
        // handler is not destroyed under it.
        m_card->deleteLater();
        m_card = nullptr;
    }
    if (!now)
        return;
    const auto factory = m_factories.find(now->card);
    // A missing or empty factory, or a null card, leaves the column empty. m_built stays set, so
    // the build is not retried until the topic changes or a factory is set.
    if (factory == m_factories.end() || !factory->second)
        return;
    m_card = factory->second(m_cardColumn);
    if (!m_card)
        return;
    // Above the stretch, so the card sits at the top of its column.
    static_cast<QVBoxLayout*>(m_cardColumn->layout())->insertWidget(0, m_card);
    m_card->show();
}

void CardLayoutView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    applyColumns();
}

void CardLayoutView::applyColumns()
{
    // For example, a width of 800 gives a list of 336, a separator of 1 and a card of 463.
    const CardLayout::Columns columns = CardLayout::columns(width());
    const int list = int(std::lround(columns.list));
    // The card takes what is left after the separator, so the columns fill the width exactly.
    const int card = std::max(0, width() - 1 - list);
    // Widths are reapplied only when they differ from the current fixed width.
    if (m_listColumn->minimumWidth() != list || m_listColumn->maximumWidth() != list)
        m_listColumn->setFixedWidth(list);
    if (m_cardColumn->minimumWidth() != card || m_cardColumn->maximumWidth() != card)
        m_cardColumn->setFixedWidth(card);
}

} // namespace pelko
