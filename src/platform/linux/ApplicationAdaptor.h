#pragma once

#include "platform/SingleInstance.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

namespace pelko {

// org.freedesktop.Application on Pelko's object path; its calls become the single instance's
// signals.
class ApplicationAdaptor final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit ApplicationAdaptor(SingleInstance& owner) : m_owner(owner) {}

public Q_SLOTS:
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& name, const QVariantList& parameter, const QVariantMap& platformData);

private:
    SingleInstance& m_owner;
};

} // namespace pelko
