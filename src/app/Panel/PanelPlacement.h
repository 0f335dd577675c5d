#pragma once

#include "app/Model/PaletteMode.h"
#include "app/Panel/PanelMetrics.h"

#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

namespace pelko {

class Preferences;

// Where the palette goes and how tall it is, as pure rules over what it shows. The placement
// rules are written in a bottom-left coordinate space (y grows upwards, the top edge of a frame is
// its maximum y), the way the palette's frame is reasoned about; ScreenSpace converts between
// that space and Qt's top-left one, in one place.
namespace PanelPlacement {

// What the palette shows, as far as its height depends on it.
struct Content {
    PanelMetrics::Density density = PanelMetrics::Density::regular;
    PaletteMode mode = PaletteMode::root;
    bool showsDashboard = false;
    // The answer card's height when an answer shows.
    std::optional<double> answerHeight{};
    int rows = 0;
    int headers = 0;
    bool showsDetail = false;
    // The query names a connection or system-status topic: the card layout, at least eight rows
    // tall, takes the list's place (in privacy mode its 120-point notice).
    bool topicCard = false;
    bool privacy = false;
    bool hasStatus = false;
    bool showFooter = true;
    bool showsNativeForm = false;
    bool showsPasswordSetup = false;
    // The notice bar: storage runs in memory, or privacy mode is on.
    bool banner = false;
};

// The height of the modes that fill the palette with a view of their own; none for the others.
std::optional<double> fixedHeight(const Content& content);
// The panel's height for its content in a viewport.
double height(const Content& content, QSizeF viewport);
// The panel's width: the base width, plus the spare viewport width up to 320 beside a detail pane.
double width(double baseWidth, bool showsDetail, QSizeF viewport);

// Bottom-left space: a frame placed afresh, centred, its top edge `position` of the visible
// height below the top of the visible area.
QRectF freshFrame(const QRectF& visible, double w, double h, double position);
// Bottom-left space: the frame of an open palette that changes size: the top edge stays, and the
// palette stays centred on its old centre when its width changes by more than one.
QRectF keptFrame(const QRectF& current, double w, double h);

// Mode changes of an open palette are animated; content changes within a mode, placements
// afresh and the first layout are not.
bool animates(bool visible, bool reposition, const std::optional<PaletteMode>& lastMode, const PaletteMode& mode,
              bool reduceMotion, bool motion);
// "paletteMotion": absent or not a Boolean counts as on.
bool motionEnabled(const Preferences& prefs);

// Which screen a freshly placed palette goes to ("paletteDisplay").
enum class Display { mouse, active, main };
Display display(const Preferences& prefs);
// The index of the screen in `screens` (Qt's list; the first one is the primary screen) for the
// display rule: the one under the pointer, the active window's (`activeScreen`; the pointer's
// when no window is active), or the primary; the primary when the pointer is on none; -1
// without screens.
int targetScreen(Display display, const std::vector<QRectF>& screens, QPointF pointer, std::optional<int> activeScreen);

} // namespace PanelPlacement

// Converts frames between Qt's top-left virtual desktop and the bottom-left space of the
// placement rules, mirrored about `bottom`, the lowest edge of all screens in Qt's space.
struct ScreenSpace {
    double bottom = 0;

    static ScreenSpace of(const std::vector<QRectF>& screens);
    QRectF fromQt(const QRectF& rect) const { return QRectF(rect.x(), bottom - rect.y() - rect.height(), rect.width(), rect.height()); }
    QRectF toQt(const QRectF& rect) const { return fromQt(rect); }
};

} // namespace pelko
