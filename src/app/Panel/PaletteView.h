#pragma once

#include "app/Panel/PaletteArrangement.h"
#include "app/Panel/PanelContent.h"
#include "app/Panel/PanelMetrics.h"

#include <QSizeF>
#include <QWidget>

#include <functional>
#include <map>

class QLabel;
class QPushButton;
class QHBoxLayout;
class QVBoxLayout;

namespace pelko {

class PaletteModel;
class Preferences;
class SearchField;
class SearchFieldHandle;
class ViewActions;

// The whole content of the palette window: the notice bar, one of the header rows, and the main
// area (a placeholder of a feature view, or the results arrangement of dashboard, answer card,
// cards or list with its detail pane, status row and footer), drawn on the palette surface. What
// shows is PaletteArrangement's pure function of the model's state; the widgets only read it and
// change state through the view actions, which every control and watcher calls (the list's
// rows share them). The pieces of PanelContent fill their slots.
class PaletteView final : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        std::function<bool()> storageFailed;
    };

    // `actions` must outlive the view.
    PaletteView(PaletteModel& model, Preferences& prefs, SearchFieldHandle& handle, ViewActions& actions,
                PanelContent content, Hooks hooks, QWidget* parent = nullptr);
    ~PaletteView() override;

    // Brings every piece in line with the model and the settings; cheap when nothing changed.
    void sync();
    void setViewport(QSizeF viewport);
    // Whether the desktop composites (translucent materials show through).
    void setTranslucent(bool translucent);

    const PaletteArrangement& arrangement() const { return m_arrangement; }
    bool showsDetail() const;
    SearchField& field() { return *m_field; }
    // The look settings joined by "|": theme, material, accent, accent hex, tint strength,
    // corners, selection, typeface, keycaps, footer, density.
    static QString styleSignature(const Preferences& prefs);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Glyph;
    class Keycap;
    class RowsPlaceholder;

    void build();
    void applyLook();
    void syncHeader();
    void syncStatus();
    void syncFooter();
    QWidget* slot(const std::function<QWidget*(QWidget*)>& factory, const QString& placeholder);
    QWidget* separator(bool vertical = false);

    PaletteModel& m_model;
    Preferences& m_prefs;
    SearchFieldHandle& m_handle;
    ViewActions& m_actions;
    PanelContent m_content;
    Hooks m_hooks;
    QSizeF m_viewport{2000, 2000};
    bool m_translucent = true;
    QString m_signature;
    bool m_privacy = false;
    bool m_nativeForm = false;
    PaletteArrangement m_arrangement;
    int m_prefsObserver = 0;

    QVBoxLayout* m_column = nullptr;
    QWidget* m_notice = nullptr;
    QPushButton* m_storageButton = nullptr;
    QPushButton* m_privacyButton = nullptr;
    QWidget* m_header = nullptr;
    QLabel* m_chip = nullptr;
    SearchField* m_field = nullptr;
    QWidget* m_grouping = nullptr;
    QPushButton* m_grouped = nullptr;
    QPushButton* m_ungrouped = nullptr;
    QWidget* m_spinner = nullptr;
    QWidget* m_translateHeader = nullptr;
    QWidget* m_chatHeader = nullptr;
    QWidget* m_mainSeparator = nullptr;
    QLabel* m_mainPlaceholder = nullptr;
    std::map<PaletteArrangement::Main, QWidget*> m_mainScreens;
    QWidget* m_dashboardSeparator = nullptr;
    QWidget* m_dashboard = nullptr;
    QWidget* m_answerSeparator = nullptr;
    QWidget* m_answer = nullptr;
    QWidget* m_bodySeparator = nullptr;
    QWidget* m_body = nullptr;
    QWidget* m_list = nullptr;
    QWidget* m_detailSeparator = nullptr;
    QWidget* m_detail = nullptr;
    QWidget* m_cards = nullptr;
    QLabel* m_cardsHidden = nullptr;
    QWidget* m_status = nullptr;
    Glyph* m_statusGlyph = nullptr;
    QLabel* m_statusText = nullptr;
    QPushButton* m_statusButton = nullptr;
    QWidget* m_footerSeparator = nullptr;
    QWidget* m_footer = nullptr;
    QLabel* m_position = nullptr;
    QWidget* m_run = nullptr;
    QPushButton* m_runButton = nullptr;
    QWidget* m_actionsDivider = nullptr;
    QWidget* m_actionsBox = nullptr;
    QLabel* m_wordmark = nullptr;
};

} // namespace pelko
