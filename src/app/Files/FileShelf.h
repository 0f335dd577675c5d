#pragma once

#include "app/Files/ShelfGrid.h"
#include "app/Files/ShelfView.h"
#include "core/files/ShelfItems.h"
#include "core/files/ShelfSettings.h"

#include <QLabel>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class QScreen;

namespace pelko {

class IconCache;
class Preferences;
class ShelfPanel;

// The file shelf: files parked by dragging them onto it, kept by path across launches, dragged out
// again as copies, shown together in the file manager or cleared. At the right or left screen edge
// it rests as a small tab that opens into a panel and collapses again 0.45 s after the pointer
// leaves; floating, it is one small ordinary window. Everything is rebuilt from the settings by
// applySettings(): at launch, after each settings change and after every change of the screens.
// Main thread only.
class FileShelf final : public QObject {
    Q_OBJECT
public:
    static constexpr int kCollapseMilliseconds = 450;
    static constexpr QSize kTabSize{30, 104};
    static constexpr QSize kEdgePanelSize{340, 360};
    static constexpr QSize kFloatingPanelSize{300, 280};

    struct Hooks {
        // Shows the files selected in the file manager.
        std::function<void(const QStringList& paths)> reveal;
        // A short message for the user (files a drop could not park).
        std::function<void(const QString& message)> report;
        // Where the pointer is, in global coordinates (QCursor::pos by default).
        std::function<QPoint()> pointer;
    };

    FileShelf(Preferences& prefs, IconCache* icons, Hooks hooks, QObject* parent = nullptr);
    ~FileShelf() override;

    // Opens the panel and makes the shelf visible.
    void show();
    // Turns the shelf off.
    void hide();
    void applySettings();
    void add(const QList<QUrl>& urls);
    // Subscribes to screen changes (once) and applies the settings: the launch step.
    void followScreens();
    void screensChanged();

    void collapseTapped();
    void clearTapped();
    void revealTapped();

    bool isVisibleSetting() const;
    int count() const { return m_items.count(); }
    ShelfItems& items() { return m_items; }

    // The windows as they are now, for tests and for the settings page's state.
    ShelfPanel* panel() const;
    ShelfPanel* notch() const;
    ShelfNotchView* notchView() const { return m_notchView; }
    ShelfGrid* collection() const { return m_collection; }
    QLabel* emptyLabel() const { return m_emptyLabel; }
    bool collapsePending() const { return m_collapseTask.isActive(); }

    // The frame of an edge-placed window: as wide and high as wanted (at most the screen's free
    // area), flush with the screen's left or right edge, and `position` of the way down the free
    // area (0 at its top, 1 at its bottom).
    static QRect shelfFrame(QSize wanted, const QRect& screenFrame, const QRect& availableFrame,
                            ShelfSettings::Edge edge, double position);
    // The floating panel's place: 24 in from the right and 90 up from the bottom of the free area.
    static QPoint floatingOrigin(QSize size, const QRect& availableFrame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct DeleteLater {
        void operator()(QObject* object) const;
    };

    QRect shelfFrame(QSize wanted) const;
    void makeNotch();
    void destroyPanel();
    void scheduleCollapse();
    void windowWillClose();
    void itemsChanged();
    void updateEmptyState();
    void showNotch();

    Preferences& m_prefs;
    IconCache* m_icons;
    Hooks m_hooks;
    ShelfItems m_items;
    std::unique_ptr<ShelfPanel, DeleteLater> m_panel;
    QPointer<ShelfGrid> m_collection;
    QPointer<QLabel> m_emptyLabel;
    std::unique_ptr<ShelfListModel> m_model;
    std::unique_ptr<ShelfPanel, DeleteLater> m_notch;
    QPointer<ShelfNotchView> m_notchView;
    QPointer<QScreen> m_display;
    QTimer m_collapseTask;
    bool m_observingScreens = false;
    bool m_draggingFiles = false;
};

} // namespace pelko
