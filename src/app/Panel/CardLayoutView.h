#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

namespace pelko {

class IconCache;
class PaneHint;
class PaletteModel;

// The result list beside a live card of the connection or system-status topic the query names.
// The list column is 0.42 of the view's width (at most 420), then a one-point separator, then
// the card column with the card at its top. Without rows the list column shows a hint to keep
// typing. The cards come from the parts of the app that own the topics, registered by kind;
// without one the card column stays empty.
class CardLayoutView final : public QWidget {
    Q_OBJECT
public:
    enum class Card { connections, systemStatus };

    // Builds the card as a child of `parent`; asked again when the topic changes. The card
    // reads the rest (a connection card's filter) from the palette model itself.
    using CardFactory = std::function<QWidget*(QWidget* parent)>;

    // The topic card a query asks for: a connection topic first, else a system-status topic.
    struct Topic {
        Card card = Card::connections;
        QString name; // the topic's raw value
        bool operator==(const Topic&) const = default;
    };
    static std::optional<Topic> topic(const PaletteModel& model);
    static QString hintText();

    // Takes `list` (the result list, following the model by itself) into its list column.
    CardLayoutView(PaletteModel& model, IconCache& icons, QWidget* list, QWidget* parent = nullptr);

    void setCardFactory(Card card, CardFactory factory);
    // Looks at the model's query and rows again.
    void sync();

    bool showsHint() const;
    const std::optional<Topic>& shownTopic() const { return m_topic; }
    // The card the card column holds, or null.
    QWidget* card() const { return m_card; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyColumns();

    PaletteModel& m_model;
    QWidget* m_listColumn = nullptr;
    QWidget* m_list = nullptr;
    PaneHint* m_hint = nullptr;
    QWidget* m_cardColumn = nullptr;
    QWidget* m_card = nullptr;
    std::optional<Topic> m_topic;
    bool m_built = false;
    std::map<Card, CardFactory> m_factories;
};

} // namespace pelko
