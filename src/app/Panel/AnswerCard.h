#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QTextBrowser;

namespace pelko {

// The answer card: one longer, read-only text inside the palette (recognised text, a shortened
// link, a dictation) with an optional caption above it. The text can be selected and copied and
// scrolls inside the card when it is taller than the card.
class AnswerCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kInsetX = 16;
    static constexpr int kInsetY = 12;

    static QFont bodyFont(double textScale);
    static QFont captionFont(double textScale);

    // In privacy mode the palette passes the placeholder text and no caption instead.
    static QString privacyText();

    explicit AnswerCard(QWidget* parent = nullptr);

    // Shows the text and caption at the palette's density. The palette view gives the card its
    // size (PanelMetrics::answerHeight at the palette width), the same it reserves for it.
    void setContent(const QString& text, const std::optional<QString>& caption, double textScale,
                    bool increasedContrast);

    QString text() const;
    std::optional<QString> caption() const;

private:
    QLabel* m_caption = nullptr;
    QTextBrowser* m_body = nullptr;
    std::optional<QString> m_captionText;
};

} // namespace pelko
