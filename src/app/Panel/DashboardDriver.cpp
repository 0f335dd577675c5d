/*
 * Keeps the dashboard data in step with the palette model. The constructor routes the data's
 * change callback to the palette's layout callback and listens to the model's field changes and to
 * the feature-switch notification. update() decides through wantsDashboard() whether to refresh
 * the data and start ticking, or to stop ticking.
 */
#include "app/Panel/DashboardDriver.h"

#include "app/Model/Features.h"
#include "app/Model/PaletteModel.h"
#include "app/Model/QueryHistory.h"
#include "app/Panel/DashboardData.h"
#include "app/Panel/DashboardSettings.h"
#include "core/util/NotificationCenter.h"

#include <QPointer>

namespace pelko {


DashboardDriver::DashboardDriver(PaletteModel& model, DashboardData& data, Preferences& prefs,
                                 NotificationCenter* notifications, QObject* parent)
    : QObject(parent), m_model(model), m_data(data), m_prefs(prefs), m_notifications(notifications)
{
    // A QPointer becomes null once the model is destroyed, so the callback does nothing after
    // that.
    QPointer<PaletteModel> palette(&model);
    m_data.onChange = [palette] {
        if (palette && palette->onLayoutChange)
            palette->onLayoutChange();
    };
    // wantsDashboard() reads suspension, mode and query; a change of results also re-runs
    // update(), which refreshes the data again.
    connect(&model, &PaletteModel::changed, this, [this](PaletteModel::Field field) {
        using F = PaletteModel::Field;
        if (field == F::results || field == F::mode || field == F::query || field == F::isSuspended)
            update();
    });
    if (m_notifications) {
        m_featuresObserver = m_notifications->observe(QString::fromLatin1(Features::kDidChange), [this](const QVariantMap&) {
            // Refreshes only; ticking is left as update() last set it, and a suspended palette
            // skips the refresh.
            if (!m_model.isSuspended())
                m_data.refresh();
        });
    }
}

DashboardDriver::~DashboardDriver()
{
    if (m_notifications)
        m_notifications->remove(m_featuresObserver);
    // Removes the callback this driver installed, so the data no longer lays out the palette once
    // the driver is gone.
    m_data.onChange = nullptr;
}

bool DashboardDriver::wantsDashboard() const
{
    // A query that trimBlanks leaves empty counts as empty.
    return !m_model.isSuspended() && m_model.mode().kind() == PaletteMode::root && trimBlanks(m_model.query()).isEmpty()
           && DashboardSettings::enabled(m_prefs);
}

void DashboardDriver::update()
{
    if (wantsDashboard()) {
        m_data.refresh();
        m_data.startTicking();
    } else {
        m_data.stopTicking();
    }
}

} // namespace pelko
