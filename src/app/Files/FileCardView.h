#pragma once

#include "app/Files/FileCards.h"

#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace pelko {

class PaletteModel;

// The live card of the file topic the palette's query names: its title, then one line per row
// (title, detail) with the row's buttons, and the message of a button that failed. It reads the
// rows again after every button it ran.
class FileCardView final : public QWidget {
    Q_OBJECT
public:
    FileCardView(FileCards& cards, const QString& topic, QWidget* parent = nullptr);

    // Reads the topic's rows again.
    void refresh();
    const QString& errorText() const { return m_error; }

private:
    void show(const FileCards::Card& card);

    FileCards& m_cards;
    QString m_topic;
    QString m_error;
    QLabel* m_title = nullptr;
    QLabel* m_errorLabel = nullptr;
    QWidget* m_rows = nullptr;
    QVBoxLayout* m_layout = nullptr;
};

} // namespace pelko
