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
class DBusPreviewService final : public QObject, public PreviewService {
    Q_OBJECT
public:
    explicit DBusPreviewService(SessionBus& bus, QObject* parent = nullptr);

    // The service is registered on the bus or can be activated.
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

    SessionBus& m_bus;
    bool m_visible = false;
    bool m_subscribed = false;
};

} // namespace pelko
