#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QPushButton;
class QVBoxLayout;
class QWidget;

class QLabel;

namespace pelko {

// The stand-alone windows (what's new, crash report, shell jobs, command diagnostics, ...), one
// per identifier. A window made once stays registered for the process and is reused by the next
// show at its last position and size; closing it drops its content and runs its close action.
class UtilityWindows final {
public:
    using Content = std::function<std::unique_ptr<QWidget>()>;

    // `hidePalette` runs before each show.
    explicit UtilityWindows(std::function<void()> hidePalette = {});
    ~UtilityWindows();
    UtilityWindows(const UtilityWindows&) = delete;
    UtilityWindows& operator=(const UtilityWindows&) = delete;

    // The size applies only when the window is made; its minimum is the smaller of it and
    // 600 x 420. Without a close action any earlier one is forgotten.
    void show(const QString& id, const QString& title, QSize size, std::function<void()> onClose, const Content& content);
    // Closes the window as if the user did; nothing for an identifier never shown.
    void close(const QString& id);

    QWidget* window(const QString& id) const;

private:
    class CloseWatcher;
    void closed(const QString& id);

    std::function<void()> m_hidePalette;
    std::map<QString, std::unique_ptr<QWidget>> m_windows;
    std::map<QString, std::function<void()>> m_closeActions;
    std::unique_ptr<CloseWatcher> m_watcher;
};

// The parts the utility windows' views share.
// A frameless scroll area that fills `view` and holds the returned page, which the caller lays out.
QWidget* scrollingPage(QWidget* view);
// A row of `layout`: the window's title in large bold type, then a button at the far end, named
// `buttonName` for tests and scripts. The caller connects the button.
QPushButton* addTitleRow(QVBoxLayout* layout, QWidget* parent, const QString& title, const QString& buttonText,
                         const QString& buttonName);
// The panel a view shows while it has nothing to list, named "empty": the terminal symbol, then
// `title` in bold and `description`, centred; the panel takes both labels.
QWidget* emptyStatePanel(QWidget* parent, QLabel* title, QLabel* description);
// A wrapping caption in small, secondary type.
QLabel* wrappingCaption(const QString& text, QWidget* parent);

} // namespace pelko
