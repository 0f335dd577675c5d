#pragma once

#include <QAbstractButton>
#include <QDateTime>
#include <QLocale>

#include <functional>
#include <optional>

namespace pelko {

class IconCache;

// The orange capsule in the palette's header while the computer is kept awake: it says so,
// tells until when in its tooltip and stops keeping awake when clicked. Its colours are fixed
// and do not follow the palette's theme, accent or contrast.
class KeepAwakeBadge final : public QAbstractButton {
    Q_OBJECT
public:
    // A keep-awake session: whether one runs, and when it ends (none: until stopped).
    struct Status {
        bool isActive = false;
        std::optional<QDateTime> endsAt;
    };

    static const QColor& orange();
    // The tooltip and accessibility hint: until when, as a time of day in the locale's short form.
    static QString hint(const std::optional<QDateTime>& endsAt, const QLocale& locale);

    KeepAwakeBadge(IconCache* icons, std::function<void()> stop, QWidget* parent = nullptr);

    // Shows the session's end in the tooltip; the header removes the badge when it ends.
    void setStatus(const Status& status, const QLocale& locale);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;

    IconCache* m_icons;
};

} // namespace pelko
