/*
 * Defines the fixed global shortcuts and wires each to a hook in Actions. names() and
 * windowBindings() are built once on first call and returned by reference. install() declares
 * every name with its default on the registrar, then attaches key-down handlers, plus one key-up
 * handler for dictation, that all share one copy of the Actions. The palette shortcuts go through
 * togglePalette, which chooses between hiding and showing from the palette's current visibility
 * and mode.
 */
#include "app/Hotkeys/Hotkeys.h"

#include "app/App/Hooks.h"
#include "app/Hotkeys/ShortcutRegistrar.h"
#include "core/prefs/Preferences.h"
#include "core/text/Graphemes.h"

namespace pelko::Hotkeys {

namespace {

// Caps the selected text used as the palette query, counted through Graphemes::left.
constexpr int kSelectionQueryLength = 200;

KeyCombination combo(unsigned modifiers, const char* key)
{
    return KeyCombination{modifiers, QString::fromLatin1(key)};
}


} // namespace

const std::vector<Name>& names()
{
    // install declares names in this order, and the registrar lists and dispatches entries in
    // declaration order.
    static const std::vector<Name> kNames = {
        {"togglePalette", combo(KeyCombination::Ctrl, "space")},
        {"clipboardHistory", combo(KeyCombination::Ctrl | KeyCombination::Alt, "v")},
        {"snippets", std::nullopt},
        {"menuSearch", std::nullopt},
        {"dictation", std::nullopt},
        {"cycleWindows", std::nullopt},
        {"searchSelection", std::nullopt},
        {"privacyMode", std::nullopt},
        {"windowLeftHalf", std::nullopt},
        {"windowRightHalf", std::nullopt},
        {"windowTopHalf", std::nullopt},
        {"windowBottomHalf", std::nullopt},
        {"windowTopLeft", std::nullopt},
        {"windowTopRight", std::nullopt},
        {"windowBottomLeft", std::nullopt},
        {"windowBottomRight", std::nullopt},
        {"windowMaximize", std::nullopt},
        {"windowCenter", std::nullopt},
        {"windowNextDisplay", std::nullopt},
        {"windowLeftThird", std::nullopt},
        {"windowCenterThird", std::nullopt},
        {"windowRightThird", std::nullopt},
        {"windowLeftTwoThirds", std::nullopt},
        {"windowRightTwoThirds", std::nullopt},
    };
    return kNames;
}

const std::vector<WindowBinding>& windowBindings()
{
    // Built by an immediately called lambda on first use, which turns each position/name pair into
    // QStrings.
    static const std::vector<WindowBinding> kBindings = [] {
        const char* pairs[][2] = {
            {"leftHalf", "windowLeftHalf"},         {"rightHalf", "windowRightHalf"},
            {"topHalf", "windowTopHalf"},           {"bottomHalf", "windowBottomHalf"},
            {"topLeft", "windowTopLeft"},           {"topRight", "windowTopRight"},
            {"bottomLeft", "windowBottomLeft"},     {"bottomRight", "windowBottomRight"},
            {"leftThird", "windowLeftThird"},       {"centerThird", "windowCenterThird"},
            {"rightThird", "windowRightThird"},     {"leftTwoThirds", "windowLeftTwoThirds"},
            {"rightTwoThirds", "windowRightTwoThirds"}, {"maximize", "windowMaximize"},
            {"center", "windowCenter"},             {"nextDisplay", "windowNextDisplay"},
        };
        std::vector<WindowBinding> bindings;
        for (const auto& pair : pairs)
            bindings.push_back({QString::fromLatin1(pair[0]), QString::fromLatin1(pair[1])});
        return bindings;
    }();
    return kBindings;
}

void togglePalette(const Actions& actions, const PaletteMode& mode)
{
    const bool visible = actions.paletteVisible && actions.paletteVisible();
    // Root counts as the same mode whatever is showing, so the root shortcut hides a palette
    // opened in clipboard mode. Example: the palette is visible in root and the clipboard shortcut
    // is pressed; paletteMode() returns root, not clipboard, so it shows clipboard instead of
    // hiding.
    const bool sameMode = mode.kind() == PaletteMode::root || (actions.paletteMode && actions.paletteMode() == mode);
    if (visible && sameMode)
        callHook(actions.hidePalette);
    else
        callHook(actions.showPalette, mode, QString());
}

void install(ShortcutRegistrar& registrar, Preferences& preferences, Actions actions)
{
    // Declaring first writes missing defaults to the preferences before onKeyDown's sync reads the
    // stored shortcut, so the first grab uses them.
    for (const Name& n : names())
        registrar.declare(QString::fromLatin1(n.name), n.defaultShortcut);

    // Every handler below holds this one shared copy of the hooks, so it outlives install. prefs
    // must stay alive as long as the registrar keeps these handlers.
    const auto a = std::make_shared<const Actions>(std::move(actions));
    Preferences* prefs = &preferences;
    registrar.onKeyDown(QStringLiteral("privacyMode"), [a, prefs] {
        // Flips the stored setting; an unset value counts as off, so the first press asks for
        // privacy mode on.
        callHook(a->setPrivacyMode, !prefs->boolValue(QStringLiteral("privacyMode")).value_or(false));
    });
    registrar.onKeyDown(QStringLiteral("togglePalette"), [a] { togglePalette(*a, PaletteMode::root); });
    registrar.onKeyDown(QStringLiteral("clipboardHistory"), [a] { togglePalette(*a, PaletteMode::clipboard); });
    registrar.onKeyDown(QStringLiteral("snippets"), [a] { togglePalette(*a, PaletteMode::snippets); });
    registrar.onKeyDown(QStringLiteral("menuSearch"), [a] { togglePalette(*a, PaletteMode::menu); });
    registrar.onKeyDown(QStringLiteral("searchSelection"), [a] {
        // Without a selectedText hook the palette opens in root with an empty query.
        auto show = [a](const QString& text) {
            callHook(a->showPalette, PaletteMode(PaletteMode::root), Graphemes::left(text, kSelectionQueryLength));
        };
        if (a->selectedText)
            a->selectedText(show);
        else
            show(QString());
    });
    registrar.onKeyDown(QStringLiteral("dictation"), [a] {
        // Does nothing while dictation is disabled or already listening; a missing hook counts as
        // false.
        if (a->dictationDisabled && a->dictationDisabled())
            return;
        if (a->dictationListening && a->dictationListening())
            return;
        callHook(a->startDictation);
    });
    // Runs on every release, whether or not the key-down started dictation.
    registrar.onKeyUp(QStringLiteral("dictation"), [a] { callHook(a->stopDictationAndPaste); });
    for (const WindowBinding& binding : windowBindings()) {
        const QString position = binding.position;
        // Each handler keeps its own copy of the position text.
        registrar.onKeyDown(binding.name, [a, position] { callHook(a->applyWindowPosition, position); });
    }
    registrar.onKeyDown(QStringLiteral("cycleWindows"), [a] {
        // A missing windowsDisabled hook counts as not disabled.
        if (!(a->windowsDisabled && a->windowsDisabled()))
            callHook(a->cycleFrontAppWindows);
    });
}

} // namespace pelko::Hotkeys
