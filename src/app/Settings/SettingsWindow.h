#pragma once

#include "app/Settings/SettingsView.h"

#include <memory>

namespace pelko {

class WindowFocus;

// The one settings window of the running app, made on its first opening and kept for the rest
// of the run: 900 by 760 at first, 800 by 660 at least. Opening shows it on the page
// "settingsTab" names and brings it to the front, through the window manager where X11 allows.
class SettingsWindow final {
public:
    SettingsWindow(SettingsView::Context context, WindowFocus* focus);
    ~SettingsWindow();

    void open();
    // Brings the window forward when it is on show; false when it is not.
    bool raiseIfVisible();

    // The window's content; null until first opened.
    SettingsView* view() const { return m_view; }
    QWidget* window() const { return m_window.get(); }

private:
    SettingsView::Context m_context;
    WindowFocus* m_focus;
    std::unique_ptr<QWidget> m_window;
    SettingsView* m_view = nullptr;
};

} // namespace pelko
