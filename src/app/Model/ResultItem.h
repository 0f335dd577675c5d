#pragma once

#include "app/Model/PaletteMode.h"
#include "app/Model/ItemIcon.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pelko {

// One entry of a row's actions panel.
struct ExtraAction {
    QString id{}; // unique within the row's extra actions
    QString title{};
    std::optional<QString> subtitle{};
    QString symbol{};
    std::function<void()> action{}; // run on the main thread when the entry is chosen
};

// One palette row: what the list draws (title, subtitle, icon, accessory, highlights, section,
// process figures) and what the palette does with it (action, alternate action, delete handler,
// extra actions, after-run policy). Rows are plain values built fresh on every refresh.
//
// Rows have no equality: two rows are the same row exactly when their ids are equal, and ids
// are unique within one list. `id` and `usageKey` may differ: an app row's id carries its
// .desktop path while its usage key carries its desktop-file id.
//
// Build rows with designated initialisers; the fields after `action` may be left out:
//     ResultItem{.id = "builtin:clipboard", .title = "Clipboard History",
//                .icon = ItemIcon::symbol("doc.on.clipboard"), .action = ResultItem::Action::enter(PaletteMode::clipboard)}
struct ResultItem {
    using Closure = std::function<void()>;

    // What Return does: call a closure on the main thread, or switch the palette into a mode.
    // A closure that leaves the palette hides it first; work that waits is started by the closure,
    // which itself returns at once.
    class Action {
    public:
        enum class Kind { run, enter };

        Action() = default; // runs nothing
        static Action run(Closure closure);
        static Action enter(PaletteMode mode);

        Kind kind() const { return m_mode ? Kind::enter : Kind::run; }
        // The closure of `run` (empty for `enter`) and the mode of `enter` (null for `run`).
        const Closure& closure() const { return m_closure; }
        const PaletteMode* mode() const { return m_mode.get(); }

        // Runs the closure of a `run` action; `enter` actions are carried out by the palette model.
        void operator()() const
        {
            if (m_closure)
                m_closure();
        }

    private:
        Closure m_closure;
        std::shared_ptr<const PaletteMode> m_mode;
    };

    // What the palette model does after `action` ran.
    enum class AfterRun { nothing, refresh, clearAndRefresh };

    QString id{};
    QString title{};
    std::optional<QString> subtitle{};
    ItemIcon icon{};
    std::optional<QString> accessory{};
    std::optional<QString> usageKey{}; // rows without one are never counted, learned, aliased or given a hotkey
    Action action{};
    Closure onDelete{};                  // set when the row's object can be deleted from the list
    std::vector<int> highlights{};       // character (grapheme) positions in `title`, 0-based
    Closure alternateAction{};
    std::optional<QString> primaryLabel{};   // name of `action` in the actions panel and hints
    std::optional<QString> alternateLabel{}; // name of `alternateAction`
    std::optional<QString> filePath{};       // absolute path of the file the row stands for
    std::vector<ExtraAction> extraActions{};
    std::optional<QString> section{};        // heading drawn above this row (set on a group's first row)
    std::optional<double> processCPU{};      // percent
    std::optional<QString> processMemory{};  // ready-formatted byte count
    AfterRun afterRun = AfterRun::nothing;
    // The row stands for a secret (a generated password or PIN): every copy of it carries the
    // password-manager hint, so that clipboard histories leave it out.
    bool concealed = false;
};

} // namespace pelko
