#pragma once

#include <QUuid>
#include <QWidget>

#include <set>

class QCheckBox;
class QVBoxLayout;

namespace pelko {

class Clock;
class CommandDiagnostics;
class Preferences;
class UtilityWindows;

// The Command Diagnostics window's content: "Clear", what the log keeps, the switch that reveals
// raw output, and one collapsible row per recorded attempt (newest first), or the empty panel.
// Raw output shows only while the switch is on and privacy mode ("privacyMode") is off; the
// switch starts off in every new view.
class CommandDiagnosticsView final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kWindowId = "command-diagnostics";

    CommandDiagnosticsView(CommandDiagnostics& diagnostics, Preferences& prefs, Clock& clock, QWidget* parent = nullptr);
    ~CommandDiagnosticsView() override;

    // Opens or brings forward the "command-diagnostics" window with a fresh view.
    static void showWindow(UtilityWindows& windows, CommandDiagnostics& diagnostics, Preferences& prefs, Clock& clock);
    // "List · Exit 0 · 0.25 s": the operation, the status and the duration with two decimals in
    // the clock's locale.
    static QString summary(const QString& operation, const QString& status, double seconds, const Clock& clock);

private:
    void syncRows();

    CommandDiagnostics& m_diagnostics;
    Preferences& m_prefs;
    Clock& m_clock;
    QCheckBox* m_reveal = nullptr;
    QWidget* m_empty = nullptr;
    QWidget* m_list = nullptr;
    QVBoxLayout* m_rowLayout = nullptr;
    std::set<QUuid> m_expanded;
    int m_privacyObserver = 0;
};

} // namespace pelko
