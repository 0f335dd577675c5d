/*
 * Turns calls on the freedesktop Application interface into signals of the owning single instance.
 */
#include "platform/linux/ApplicationAdaptor.h"

#include "core/util/Log.h"

namespace pelko {

void ApplicationAdaptor::Activate(const QVariantMap& platformData)
{
    Q_UNUSED(platformData);
    emit m_owner.activateRequested();
}

void ApplicationAdaptor::Open(const QStringList& uris, const QVariantMap& platformData)
{
    Q_UNUSED(platformData);
    // An Open with no URIs acts like Activate.
    if (uris.isEmpty())
        emit m_owner.activateRequested();
    else
        emit m_owner.openRequested(uris);
}

void ApplicationAdaptor::ActivateAction(const QString& name, const QVariantList& parameter, const QVariantMap& platformData)
{
    Q_UNUSED(parameter);
    Q_UNUSED(platformData);
    // No action is handled; every action name is logged and dropped.
    qCInfo(pelkoLog, "Ignoring the unknown application action %s", qPrintable(name));
}

} // namespace pelko
