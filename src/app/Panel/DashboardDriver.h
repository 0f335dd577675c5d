#pragma once

#include <QObject>

namespace pelko {

class DashboardData;
class NotificationCenter;
class PaletteModel;
class Preferences;

// Keeps the dashboard's data in step with the palette: whenever the palette's rows, mode, query
// or suspension change, it refreshes the data and keeps it ticking while the palette is open in
// root mode with an empty query and the dashboard on, and stops it otherwise (also when the
// palette closes); a change of the feature switches refreshes it while the palette is open. The
// data's changes lay the panel out again through the model's layout callback.
class DashboardDriver final : public QObject {
    Q_OBJECT
public:
    DashboardDriver(PaletteModel& model, DashboardData& data, Preferences& prefs,
                    NotificationCenter* notifications, QObject* parent = nullptr);
    ~DashboardDriver() override;

    // Whether the strip may show now, before asking the data whether it has content.
    bool wantsDashboard() const;

private:
    void update();

    PaletteModel& m_model;
    DashboardData& m_data;
    Preferences& m_prefs;
    NotificationCenter* m_notifications;
    int m_featuresObserver = 0;
};

} // namespace pelko
