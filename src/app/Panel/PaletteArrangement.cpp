/*
 * Gathers the model's state into ArrangementInput. arrange() turns that input into a
 * PaletteArrangement without touching any widget. headerItems and footerItems derive the header's
 * and footer's texts and flags straight from the model. ArrangementInput::of leaves storageFailed,
 * showsPasswordSetup and showsDetail at their defaults; the caller sets those from services
 * outside the model.
 */
#include "app/Panel/PaletteArrangement.h"

#include "app/Model/PaletteModel.h"
#include "app/Model/PrivacyMode.h"
#include "app/Panel/PaletteStyle.h"
#include "core/i18n/Localization.h"

namespace pelko {

ArrangementInput ArrangementInput::of(const PaletteModel& model, const Preferences& prefs)
{
    ArrangementInput in;
    in.mode = model.mode();
    in.privacy = PrivacyMode::isOn(prefs);
    in.nativeSession = model.showsNativeSession();
    in.showsNativeForm = model.showsNativeForm();
    in.showsDashboard = model.showsDashboard();
    in.hasAnswer = model.answerText().has_value();
    // Either a pending connection request or a system-status topic makes the body show cards.
    in.topicCard = model.connectionRequest().has_value() || model.systemStatusTopic().has_value();
    in.rows = int(model.results().size());
    in.hasStatus = model.displayStatus().has_value();
    in.showFooter = PaletteStyle::showFooter(prefs);
    return in;
}

PaletteArrangement arrange(const ArrangementInput& in)
{
    using Kind = PaletteMode::Kind;
    const Kind kind = in.mode.kind();
    PaletteArrangement a;
    a.storageButton = in.storageFailed;
    a.privacyButton = in.privacy;
    // The bar shows for a storage failure, for privacy mode, or for both, with a button for each.
    a.noticeBar = in.storageFailed || in.privacy;

    if (kind == Kind::ask)
        a.header = PaletteArrangement::Header::chat;
    else if (kind == Kind::translate)
        a.header = PaletteArrangement::Header::translate;

    using Main = PaletteArrangement::Main;
    // The order of checks is the priority. For example, privacy on in translate mode gives the
    // privacy placeholder while the header stays Header::translate.
    if (in.privacy && (in.nativeSession || kind == Kind::ask || kind == Kind::translate || kind == Kind::processes))
        a.main = Main::privacyPlaceholder;
    else if (in.showsNativeForm && in.nativeSession)
        a.main = Main::nativeForm;
    else if (kind == Kind::ask)
        a.main = Main::chat;
    else if (kind == Kind::translate)
        a.main = Main::translation;
    else if (kind == Kind::speedTest)
        a.main = Main::speedTest;
    else if (in.showsPasswordSetup)
        a.main = Main::passwordSetup;
    else if (kind == Kind::processes)
        a.main = Main::processes;
    else
        a.main = Main::results;
    // The dashboard, answer card, body, status row and footer apply only to the results area; any
    // other main area keeps their defaults (false, Body::none).
    if (a.main != Main::results)
        return a;

    a.dashboard = in.showsDashboard;
    a.answerCard = in.hasAnswer;
    using Body = PaletteArrangement::Body;
    // A topic card takes precedence over the list; with no card and zero rows, the body stays
    // none.
    if (in.topicCard)
        a.body = in.privacy ? Body::cardsHidden : Body::cards;
    else if (in.rows > 0)
        a.body = in.showsDetail ? Body::listWithDetail : Body::list;
    a.statusRow = in.hasStatus;
    // The footer needs at least one row as well as the preference.
    a.footer = in.rows > 0 && in.showFooter;
    return a;
}

HeaderItems headerItems(const PaletteModel& model, bool privacy)
{
    HeaderItems items;
    if (const std::optional<QString> chip = model.modeChip())
        items.chip = privacy ? Localization::string(QStringLiteral("Private")) : *chip;
    items.placeholder = privacy ? Localization::string(QStringLiteral("Private search…")) : model.placeholder();
    items.spinner = model.isLoading();
    items.appGrouping = model.mode().kind() == PaletteMode::apps;
    items.tabsToControls = model.connectionRequest().has_value();
    return items;
}

FooterItems footerItems(const PaletteModel& model, bool privacy)
{
    FooterItems items;
    const int count = int(model.results().size());
    const int selected = model.selectedIndex();
    // The position is set even with no selection: selectedIndex -1 with 12 rows gives "0 / 12",
    // and then there is no run label and no actions button.
    items.position = Localization::string(QStringLiteral("%1 / %2")).arg(selected + 1).arg(count);
    if (selected < 0 || selected >= count)
        return items;
    const ResultItem& row = model.results()[size_t(selected)];
    // Privacy mode shows the generic "Select" instead of the row's own label.
    items.runLabel = privacy || !row.primaryLabel ? Localization::string(QStringLiteral("Select"))
                                                  : Localization::string(*row.primaryLabel);
    const PaletteMode::Kind kind = model.mode().kind();
    // The actions button is left out in the actions, setAlias and openWith modes.
    items.actionsButton = kind != PaletteMode::actions && kind != PaletteMode::setAlias && kind != PaletteMode::openWith;
    return items;
}

} // namespace pelko
