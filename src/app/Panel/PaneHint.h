#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

class QLabel;

namespace pelko {

// A symbol above a short caption in the secondary colour, centred in the space it fills: what a
// pane shows while it has nothing of its own (the detail pane's process placeholder, the card
// layout's list column without rows).
class PaneHint final : public QWidget {
    Q_OBJECT
public:
    PaneHint(const QIcon& symbol, const QString& text, QWidget* parent = nullptr);

    QString text() const;

private:
    QLabel* m_text = nullptr;
};

} // namespace pelko
