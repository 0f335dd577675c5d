#pragma once

#include "app/Model/PaletteMode.h"

#include <QString>

#include <optional>

namespace pelko {

class PaletteModel;
class Preferences;

// What the palette view shows, as a pure function of the model's state and the settings: the
// notice bar, which header row, the main area, and the pieces of the results arrangement. The
// widgets only read it.
struct PaletteArrangement {
    enum class Header { standard, chat, translate };
    enum class Main {
        privacyPlaceholder,
        nativeForm,
        chat,
        translation,
        speedTest,
        passwordSetup,
        processes,
        results,
    };
    // The third piece of the results arrangement.
    enum class Body { none, cards, cardsHidden, list, listWithDetail };

    bool noticeBar = false;
    bool storageButton = false;
    bool privacyButton = false;
    Header header = Header::standard;
    Main main = Main::results;
    bool dashboard = false;
    bool answerCard = false;
    Body body = Body::none;
    bool statusRow = false;
    bool footer = false;

    bool operator==(const PaletteArrangement&) const = default;
};

// Everything the arrangement depends on, gathered from the model, the settings and the services
// of the features that are not part of the palette itself.
struct ArrangementInput {
    PaletteMode mode = PaletteMode::root;
    bool privacy = false;
    bool storageFailed = false;
    bool nativeSession = false;
    bool showsNativeForm = false;
    bool showsPasswordSetup = false;
    bool showsDashboard = false;
    bool hasAnswer = false;
    bool topicCard = false; // a connection or system-status topic
    int rows = 0;
    bool showsDetail = false;
    bool hasStatus = false;
    bool showFooter = true;

    // The model's part of it; the rest keeps its defaults.
    static ArrangementInput of(const PaletteModel& model, const Preferences& prefs);
};

PaletteArrangement arrange(const ArrangementInput& input);

// The standard header's items, as the header row shows them.
struct HeaderItems {
    std::optional<QString> chip; // the mode chip's text ("Private" in privacy mode)
    QString placeholder;
    bool spinner = false;
    bool appGrouping = false; // the segmented choice of the apps mode
    bool tabsToControls = false;
    bool operator==(const HeaderItems&) const = default;
};
HeaderItems headerItems(const PaletteModel& model, bool privacy);

// The footer's items: the position, and the run and actions buttons for a selection in the list.
struct FooterItems {
    QString position; // "3 / 12"
    std::optional<QString> runLabel;
    bool actionsButton = false;
    bool operator==(const FooterItems&) const = default;
};
FooterItems footerItems(const PaletteModel& model, bool privacy);

} // namespace pelko
