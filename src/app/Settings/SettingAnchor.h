#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QWidget;

namespace pelko {

class SettingAnchorRing;

// Marks a control of a settings page (a row, switch, picker, button or a whole section) as the
// setting with this label, the translated text its settings-search entry carries. The settings
// window scrolls to the control when its search jumps to that label, and rings it while the
// search target equals the label exactly. Changes neither the control's behaviour nor its
// layout. Returns the control.
QWidget* settingAnchor(QWidget* control, const QString& label);

// The mark itself, a child of its control. Keeps no state of the target: each publish decides.
class SettingAnchor final : public QObject {
    Q_OBJECT
public:
    SettingAnchor(QWidget* control, QString label);
    ~SettingAnchor() override;

    const QString& label() const { return m_label; }
    QWidget* control() const;
    // The ring drawn over the control while the target equals the label; null otherwise.
    QWidget* ring() const;

    // Rings the control when `target` equals its label, else takes the ring away.
    void follow(const std::optional<QString>& target);

    // Places the ring again over its control, once the page has been laid out.
    void refresh();

    // The anchors on a page, in the page's order.
    static QList<SettingAnchor*> within(QWidget* page);
    // Hands the search target to every anchor on the page.
    static void publish(QWidget* page, const std::optional<QString>& target);

private:
    QString m_label;
    QPointer<SettingAnchorRing> m_ring;
};

} // namespace pelko
