/*
 * Maps the symbol names that rows use for their icons onto icon-theme names, each paired with a
 * bundled picture for themes that lack that name. The rows sit in a constexpr array of plain
 * literals. On first use they are turned into a hash keyed by symbol, and both lookup and isKnown
 * read that one hash. The fallback column holds only a picture stem, which is expanded into a Qt
 * resource path when the hash is built. A symbol missing from the table still gets a usable
 * mapping: the question icon with the generic picture.
 */
#include "platform/SymbolIcons.h"

#include <QHash>

namespace pelko::SymbolIcons {
namespace {

// A table line made only of string literals, so the whole array can be constexpr and needs no
// construction when the program starts; QString conversion is left to table().
struct Row {
    // The key that callers pass to lookup and isKnown; QHash compares QString keys exactly, so
    // matching is case-sensitive and "Folder" would not find "folder".
    const char* symbol;
    // Not unique across rows: "display" and "rectangle.on.rectangle" both map to video-display, so
    // this column can never serve as a key.
    const char* themeName; // a standard freedesktop icon name, or one that common themes ship
    // Only the stem of the picture's name. Many symbols share a handful of pictures, such as
    // "window", "folder" or "chart".
    const char* fallback;  // data/icons/symbol-<fallback>.svg
};

// Grouped by what the pictures show; a symbol appears once.
constexpr Row kRows[] = {
    // Files, folders and documents
    {"folder", "folder", "folder"},
    {"plus.rectangle.on.folder", "folder-new", "folder"},
    {"externaldrive", "drive-harddisk", "folder"},
    {"tray", "mail-inbox", "folder"},
    {"tray.full", "folder-documents", "folder"},
    {"doc.on.clipboard", "edit-paste", "document"},
    {"doc.text.magnifyingglass", "system-search", "search"},
    {"magnifyingglass", "system-search", "search"},
    {"note.text", "text-x-generic", "document"},
    {"text.quote", "format-text-blockquote", "document"},
    {"square.and.pencil", "document-edit", "document"},
    {"book", "help-contents", "document"},
    {"link.badge.plus", "insert-link", "document"},
    {"bookmark", "bookmark-new", "document"},
    {"square.and.arrow.down", "document-save", "download"},
    {"square.and.arrow.down.on.square", "document-import", "download"},
    {"icloud.and.arrow.down", "folder-download", "download"},
    {"arrow.down.circle", "system-software-update", "download"},
    {"storefront", "system-software-install", "download"},
    // Apps, windows and grids
    {"square.grid.2x2", "view-app-grid", "window"},
    {"square.grid.3x3", "view-grid", "window"},
    {"square.2.layers.3d", "system-run", "app"},
    {"macwindow.on.rectangle", "preferences-system-windows", "window"},
    {"rectangle.3.group", "view-dual", "window"},
    {"rectangle.on.rectangle", "video-display", "window"},
    {"display", "video-display", "window"},
    {"filemenu.and.selection", "open-menu", "list"},
    {"xmark.rectangle", "tab-close", "window"},
    {"plus.rectangle.on.rectangle", "tab-new", "window"},
    {"rectangle.lefthalf.inset.filled", "view-split-left-right", "window"},
    {"rectangle.righthalf.inset.filled", "view-split-left-right", "window"},
    {"rectangle.tophalf.inset.filled", "view-split-top-bottom", "window"},
    {"rectangle.bottomhalf.inset.filled", "view-split-top-bottom", "window"},
    {"rectangle.inset.topleft.filled", "view-grid", "window"},
    {"rectangle.inset.topright.filled", "view-grid", "window"},
    {"rectangle.inset.bottomleft.filled", "view-grid", "window"},
    {"rectangle.inset.bottomright.filled", "view-grid", "window"},
    {"rectangle.leadingthird.inset.filled", "view-column", "window"},
    {"rectangle.split.3x1", "view-column", "window"},
    {"rectangle.trailingthird.inset.filled", "view-column", "window"},
    {"rectangle.lefthalf.filled", "view-split-left-right", "window"},
    {"rectangle.righthalf.filled", "view-split-left-right", "window"},
    {"rectangle.inset.filled", "view-fullscreen", "window"},
    {"rectangle.center.inset.filled", "zoom-fit-best", "window"},
    // Terminals and developer tools
    {"terminal", "utilities-terminal", "terminal"},
    {"apple.terminal", "utilities-terminal", "terminal"},
    {"hammer", "applications-engineering", "terminal"},
    {"stethoscope", "utilities-system-monitor", "terminal"},
    {"ladybug", "tools-report-bug", "terminal"},
    {"cpu", "utilities-system-monitor", "chart"},
    {"gauge.with.dots.needle.50percent", "utilities-system-monitor", "chart"},
    {"chart.bar", "x-office-spreadsheet", "chart"},
    {"speedometer", "network-transmit-receive", "chart"},
    {"waveform.path.ecg", "utilities-system-monitor", "chart"},
    // Settings and system
    {"gearshape", "preferences-system", "settings"},
    {"slider.horizontal.3", "preferences-other", "settings"},
    {"switch.2", "preferences-other", "settings"},
    {"paintpalette", "preferences-desktop-theme", "settings"},
    {"textformat.size", "preferences-desktop-font", "settings"},
    {"checkmark.shield", "security-high", "lock"},
    {"lock.shield", "dialog-password", "lock"},
    {"hand.raised", "preferences-desktop-accessibility", "person"},
    {"power", "system-shutdown", "power"},
    {"battery.100", "battery-full", "power"},
    {"leaf", "battery-good", "power"},
    {"arrow.clockwise", "view-refresh", "clock"},
    {"arrow.clockwise.square", "view-refresh", "clock"},
    {"exclamationmark.triangle", "dialog-warning", "generic"},
    {"xmark.circle.fill", "edit-clear", "generic"},
    {"plus", "list-add", "generic"},
    {"minus.circle", "list-remove", "generic"},
    {"arrow.up.right.square", "document-open-remote", "globe"},
    {"questionmark.circle", "help-about", "generic"},
    {"questionmark.square", "dialog-question", "generic"},
    {"sparkles.rectangle.stack", "help-whatsnew", "sparkle"},
    {"sparkles", "tools-check-spelling", "sparkle"},
    {"brain", "applications-science", "sparkle"},
    {"apple.intelligence", "applications-science", "sparkle"},
    {"cloud", "weather-overcast", "globe"},
    // Time and calendars
    {"clock.arrow.circlepath", "document-open-recent", "clock"},
    {"timer", "chronometer", "clock"},
    {"hourglass", "preferences-system-time", "clock"},
    {"calendar", "x-office-calendar", "calendar"},
    {"calendar.badge.plus", "appointment-new", "calendar"},
    {"checklist", "view-list-bullet", "list"},
    {"checklist.checked", "checkbox-checked", "list"},
    // People and communication
    {"person.crop.circle", "avatar-default", "person"},
    {"message", "mail-message-new", "person"},
    {"phone", "call-start", "person"},
    {"video.fill", "camera-web", "camera"},
    {"hand.wave", "face-smile", "person"},
    {"figure.walk", "go-next", "person"},
    {"face.smiling", "face-smile", "person"},
    // Network, sound and devices
    {"globe", "applications-internet", "globe"},
    {"wifi", "network-wireless", "globe"},
    {"dot.radiowaves.right", "bluetooth", "globe"},
    {"map", "mark-location", "globe"},
    {"speaker.wave.2", "audio-volume-high", "speaker"},
    {"play.circle", "media-playback-start", "speaker"},
    {"mic", "audio-input-microphone", "speaker"},
    {"camera", "camera-web", "camera"},
    {"eyedropper", "color-select", "eye"},
    {"text.viewfinder", "scanner", "eye"},
    {"eye", "view-reveal", "eye"},
    {"eye.slash", "view-conceal", "eye"},
    {"eyeglasses", "view-private", "eye"},
    {"eyeglasses.slash", "bookmark-new", "eye"},
    {"cursorarrow.rays", "input-mouse", "eye"},
    {"keyboard", "input-keyboard", "keyboard"},
    {"keyboard.badge.ellipsis", "input-keyboard", "keyboard"},
    {"equal.square", "accessories-calculator", "generic"},
};

// Built on the first call through a function-local static, whose initialiser C++ runs exactly once
// even when first calls come from several threads. Every later call returns a reference to that
// same hash.
const QHash<QString, Mapping>& table()
{
    static const QHash<QString, Mapping> mappings = [] {
        QHash<QString, Mapping> m;
        // QHash::insert replaces the value of an existing key, so a symbol listed twice would keep
        // only its later row.
        for (const Row& row : kRows) {
            // The literals are plain ASCII, so fromLatin1 converts them unchanged. A fallback stem
            // of "terminal" becomes ":/icons/symbol-terminal.svg".
            m.insert(QString::fromLatin1(row.symbol),
                     {QString::fromLatin1(row.themeName), QStringLiteral(":/icons/symbol-%1.svg").arg(QLatin1String(row.fallback))});
        }
        return m;
    }();
    return mappings;
}

} // namespace

// Returns a copy of the stored mapping, so the caller never holds a reference into the shared
// hash.
Mapping lookup(const QString& symbol)
{
    const auto& mappings = table();
    // A single hash probe both tests for the key and yields the value.
    if (const auto found = mappings.constFind(symbol); found != mappings.constEnd())
        return *found;
    // An unknown or empty symbol gets the question icon and the generic picture, never an empty
    // mapping, so the row still shows something.
    return {QStringLiteral("dialog-question"), QStringLiteral(":/icons/symbol-generic.svg")};
}

bool isKnown(const QString& symbol)
{
    // Reads the same hash as lookup, so a symbol this accepts gets its own row's mapping rather
    // than the generic default.
    return table().contains(symbol);
}

} // namespace pelko::SymbolIcons
