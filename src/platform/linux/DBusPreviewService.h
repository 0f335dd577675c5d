#pragma once

#include "platform/PreviewService.h"

#include <QObject>

namespace pelko {

class SessionBus;

// The desktop's file previewer over D-Bus: org.gnome.NautilusPreviewer at
// /org/gnome/NautilusPreviewer (GNOME's previewer, also started on demand by D-Bus activation).
// ShowFile takes a file URI and the parent's X window; the newer interface of the same service
// (org.gnome.NautilusPreviewer2) reports its visibility and the arrow keys pressed in it, which
// are passed on when the service sends them.
//
// Whether the previewer is there is known ahead, never asked while the user waits: the bus is
// asked without blocking when the service is made, the name's owner is watched from then on,
// and the list of services the bus can start is asked again (without blocking) while the
// answer is no or after a call to the previewer failed.
class DBusPreviewService final : public QObject, public PreviewService {
    Q_OBJECT
public:
    explicit DBusPreviewService(SessionBus& bus, QObject* parent = nullptr);

    // The service was registered on the bus, or could be activated, when last heard; false until
    // the first answer arrives.
    bool isAvailable() override;
    void show(const QString& path, quint64 windowId) override;
    void close() override;
    bool isVisible() const override { return m_visible; }

private slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
    void selectionEvent(uint direction);

private:
    void setVisible(bool visible);
    void subscribe();
    // Asks the bus whether the name has an owner and whether it can be started; the answers
    // land later.
    void probe();
    void askActivatable();

    SessionBus& m_bus;
    bool m_visible = false;
    bool m_subscribed = false;
    bool m_watching = false;
    bool m_registered = false;
    bool m_activatable = false;
    bool m_askingActivatable = false;
};

} // namespace pelko
