#pragma once

#include "app/Panel/ResultDelegate.h"
#include "app/Panel/ResultListModel.h"

#include <QListView>

#include <memory>

namespace pelko {

class IconCache;
class PaletteModel;
class Preferences;
class ViewActions;

// The palette's scrolling result list: painted rows over the palette model's rows, following
// its selection (scrolling just enough to show the selected row). It never takes the keyboard
// focus: the search field keeps it and moves the model's selection. A click selects and runs a
// row (or runs the quick action under the pointer); the pointer entering a row selects it only
// once the pointer has moved since the panel's last layout.
class ResultList final : public QListView {
    Q_OBJECT
public:
    ResultList(PaletteModel& model, Preferences& prefs, IconCache& icons, ViewActions& actions,
               QWidget* parent = nullptr);
    ~ResultList() override;

    ResultListModel& rows() { return m_rows; }
    ResultDelegate& delegate() { return *m_delegate; }
    ViewActions& actions() { return m_actions; }
    // Re-reads the look settings and repaints.
    void setLook(const RowLook& look);
    // The height all rows would take, with the list's padding (the panel caps it).
    int contentHeight() const;

    // Reloads the rows from the model (rows, privacy mode, selection, quick actions).
    void reload();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void followSelection();
    void updateQuickActions();
    bool privacyOn() const;

    PaletteModel& m_model;
    Preferences& m_prefs;
    ViewActions& m_actions;
    ResultListModel m_rows;
    std::unique_ptr<ResultDelegate> m_delegate;
    int m_hoveredRow = -1;
    int m_pressedRow = -1;
    int m_privacyObserver = 0;
};

} // namespace pelko
