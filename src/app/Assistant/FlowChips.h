#pragma once

#include <QIcon>
#include <QWidget>

#include <functional>
#include <vector>

namespace pelko {

// A small layout of tappable chips, two to a row: row k holds items 2k and 2k+1, the last row
// one item when the count is odd. Each chip is a capsule with the item's symbol and label and
// runs the item's action when clicked.
class FlowChips final : public QWidget {
    Q_OBJECT
public:
    struct Item {
        QString id; // unique among the items
        QString label;
        QString symbol;
        std::function<void()> action;
    };

    // `symbols` draws an item's symbol; the chip shows no symbol where it answers a null icon.
    FlowChips(std::vector<Item> items, std::function<QIcon(const QString& symbol)> symbols, QWidget* parent = nullptr);

    // Replaces the chips when the ids, labels or symbols differ; the actions are always taken over.
    void setItems(std::vector<Item> items);
    // The chips' labels row by row, as laid out.
    std::vector<QStringList> rows() const;

private:
    void rebuild();

    std::vector<Item> m_items;
    std::function<QIcon(const QString&)> m_symbols;
};

} // namespace pelko
