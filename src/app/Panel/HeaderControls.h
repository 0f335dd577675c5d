#pragma once

#include "app/Model/PaletteMode.h"
#include "app/Panel/KeepAwakeBadge.h"

#include <QWidget>

#include <functional>
#include <optional>

class QToolButton;

namespace pelko {

class IconCache;
class PaletteModel;
class ViewActions;

// The feature controls of the palette's header: the keep-awake badge and the password
// manager's two buttons (before the app grouping), and the extension refresh (after it). What
// the features are is asked through hooks; a feature that is not there has an empty hook and
// its control stays hidden.
class HeaderControls final : public QWidget {
    Q_OBJECT
public:
    struct Features {
        // The keep-awake session; none (or inactive) while the computer is not kept awake.
        std::function<std::optional<KeepAwakeBadge::Status>()> keepAwake;
        std::function<bool()> passwordsConnected;
        // Whether the hosted extension's command shows the refresh (its own mode and section,
        // not embedded), and whether its workspace is busy.
        std::function<bool()> extensionRefreshable;
        std::function<bool()> extensionBusy;
    };

    // What shows and what is enabled.
    struct State {
        bool keepAwake = false;
        bool passwordButtons = false;
        bool passwordRefreshEnabled = false;
        bool extensionRefresh = false;
        bool extensionRefreshEnabled = false;
        bool operator==(const State&) const = default;
    };
    static State state(const PaletteMode& mode, bool isLoading, const Features& features);

    enum class Place { leading, trailing };

    HeaderControls(Place place, PaletteModel& model, ViewActions& actions, IconCache& icons, Features features,
                   QWidget* parent = nullptr);

    // Shows and enables the controls as the model and the features are now.
    void sync();

private:
    Place m_place;
    PaletteModel& m_model;
    Features m_features;
    KeepAwakeBadge* m_badge = nullptr;
    QToolButton* m_refreshPasswords = nullptr;
    QToolButton* m_disconnect = nullptr;
    QToolButton* m_refreshExtension = nullptr;
};

} // namespace pelko
