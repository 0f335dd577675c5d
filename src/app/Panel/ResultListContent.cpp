/*
 * Assembles the palette view's content. The constructor builds a ViewActionsModelTarget from the
 * model, preferences and hooks, then a ViewActions over it. content() returns a PanelContent whose
 * fields are factories that build each widget on demand. The factories capture the Services by
 * value, whose references point at the long-lived model, preferences and stores, together with a
 * raw pointer to the shared ViewActions. bindAnswer keeps an answer card in step with the model
 * and the privacy setting.
 */
#include "app/Panel/ResultListContent.h"

#include "app/Model/PaletteModel.h"
#include "app/Model/PrivacyMode.h"
#include "app/Panel/AnswerCard.h"
#include "app/Panel/PanelMetrics.h"
#include "app/Panel/ResultList.h"
#include "app/Panel/ViewActions.h"
#include "core/prefs/Preferences.h"

namespace pelko {

namespace {

// Keeps an answer card showing the model's answer, or the privacy text in privacy mode.
void bindAnswer(AnswerCard* card, PaletteModel& model, Preferences& prefs)
{
    // Scale and privacy are read at each refill rather than captured, so every refill shows their
    // current values.
    auto refill = [card, &model, &prefs] {
        const double scale = PanelMetrics::textScale(PanelMetrics::density(prefs));
        // In privacy mode the shared privacy text replaces the answer, and no caption is shown.
        if (PrivacyMode::isOn(prefs))
            card->setContent(AnswerCard::privacyText(), std::nullopt, scale, false);
        else
            card->setContent(model.answerText().value_or(QString()), model.answerCaption(), scale, false);
    };
    // Only answer text and caption changes trigger a refill. The card is the connection's context,
    // so the connection ends when the card is destroyed.
    QObject::connect(&model, &PaletteModel::changed, card, [refill](PaletteModel::Field field) {
        if (field == PaletteModel::Field::answerText || field == PaletteModel::Field::answerCaption)
            refill();
    });
    // The preferences observer is not tied to the card's life, so its id is removed when the card
    // is destroyed. This means prefs must outlive the card.
    const int observer = prefs.observe(QString::fromLatin1(PrivacyMode::kKey), [refill](const QString&) { refill(); });
    QObject::connect(card, &QObject::destroyed, [&prefs, observer] { prefs.removeObserver(observer); });
    // The first fill happens now; otherwise the card would stay empty until the first change.
    refill();
}

} // namespace

// The target is declared before the actions, so it exists when ViewActions is built over it and is
// destroyed after it.
ResultListContent::ResultListContent(Services services, ViewActionsModelTarget::Hooks actionHooks,
                                     DashboardStrip::Hooks dashboardHooks)
    : m_services(services), m_dashboardHooks(std::move(dashboardHooks)),
      m_target(std::make_unique<ViewActionsModelTarget>(services.model, services.prefs, std::move(actionHooks))),
      m_actions(std::make_unique<ViewActions>(*m_target))
{
}

ResultListContent::~ResultListContent() = default;

PanelContent ResultListContent::content()
{
    PanelContent content;
    // This copy keeps the services' references, so each factory reaches the same model,
    // preferences and stores without touching this object's members.
    const Services s = m_services;
    ViewActions* actions = m_actions.get();
    content.actions = actions;
    content.mainScreens = s.mainScreens;
    content.headerScreens = s.headerScreens;
    content.resultList = [s, actions](QWidget* parent) -> QWidget* {
        return new ResultList(s.model, s.prefs, s.icons, *actions, parent);
    };
    content.detailPane = [s](QWidget* parent) -> QWidget* {
        auto* pane = new DetailPane(s.model, s.icons, parent);
        for (const auto& [kind, factory] : s.detailViews)
            pane->setViewFactory(kind, factory);
        return pane;
    };
    // Only the model reference is captured, so each call asks the model afresh.
    content.showsDetail = [&model = s.model] { return model.showsDetail(); };
    content.cardLayout = [s, actions](QWidget* parent) -> QWidget* {
        // The card layout gets a second ResultList, separate from the one the resultList factory
        // makes, created here without a parent.
        auto* cards = new CardLayoutView(s.model, s.icons, new ResultList(s.model, s.prefs, s.icons, *actions), parent);
        for (const auto& [card, factory] : s.cards)
            cards->setCardFactory(card, factory);
        return cards;
    };
    content.answerCard = [s](QWidget* parent) -> QWidget* {
        auto* card = new AnswerCard(parent);
        bindAnswer(card, s.model, s.prefs);
        return card;
    };
    content.headerLeading = [s, actions](QWidget* parent) -> QWidget* {
        return new HeaderControls(HeaderControls::Place::leading, s.model, *actions, s.icons, s.header, parent);
    };
    content.headerTrailing = [s, actions](QWidget* parent) -> QWidget* {
        return new HeaderControls(HeaderControls::Place::trailing, s.model, *actions, s.icons, s.header, parent);
    };
    // The dashboard factory is set only when dashboard data was supplied; otherwise
    // content.dashboard stays unset.
    if (s.dashboard) {
        // The hooks are copied into the lambda so later calls don't read this object's member.
        const DashboardStrip::Hooks hooks = m_dashboardHooks;
        content.dashboard = [s, hooks](QWidget* parent) -> QWidget* {
            return new DashboardStrip(*s.dashboard, s.prefs, s.clock, s.scheduler, s.icons, hooks, parent);
        };
    }
    return content;
}

} // namespace pelko
