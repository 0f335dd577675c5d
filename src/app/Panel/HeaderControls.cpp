/*
 * Builds one of the two feature slots of the palette's header. The leading slot holds the
 * keep-awake badge and the two password buttons; the trailing slot holds the extension refresh.
 * The static state() works out what shows and what is enabled from the mode, the loading flag and
 * the feature hooks, without touching any widget. sync() applies that state and runs again on
 * every PaletteModel::changed. Clicks go straight to ViewActions. The other slot's controls are
 * never created, so their pointers stay null.
 */
#include "app/Panel/HeaderControls.h"

#include "app/Model/PaletteModel.h"
#include "app/Panel/ViewActions.h"
#include "core/i18n/Localization.h"
#include "platform/IconCache.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QToolButton>

namespace pelko {

namespace {

// An empty hook counts as false, so a feature that is not wired in keeps its control hidden.
bool ask(const std::function<bool()>& question)
{
    return question && question();
}

QToolButton* plainButton(IconCache& icons, const char* symbol, const QString& tooltip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(icons.symbol(QString::fromLatin1(symbol)));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    return button;
}

} // namespace

HeaderControls::State HeaderControls::state(const PaletteMode& mode, bool isLoading, const Features& features)
{
    State s;
    // An empty keepAwake hook, a hook returning none, and an inactive session all leave the badge
    // hidden.
    const std::optional<KeepAwakeBadge::Status> awake = features.keepAwake ? features.keepAwake() : std::nullopt;
    s.keepAwake = awake && awake->isActive;
    s.passwordButtons = mode.kind() == PaletteMode::passwords && ask(features.passwordsConnected);
    // The password refresh stays visible but disabled while the model loads: in passwords mode,
    // connected and loading, it shows greyed out.
    s.passwordRefreshEnabled = s.passwordButtons && !isLoading;
    s.extensionRefresh = mode.kind() == PaletteMode::nativeCommands && ask(features.extensionRefreshable);
    // An empty busy hook counts as not busy, so the extension refresh is then enabled whenever it
    // shows.
    s.extensionRefreshEnabled = s.extensionRefresh && !ask(features.extensionBusy);
    return s;
}

HeaderControls::HeaderControls(Place place, PaletteModel& model, ViewActions& actions, IconCache& icons,
                               Features features, QWidget* parent)
    : QWidget(parent), m_place(place), m_model(model), m_features(std::move(features))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    // The click lambdas keep this raw pointer, so the ViewActions must outlive the widget.
    ViewActions* a = &actions;
    if (place == Place::leading) {
        m_badge = new KeepAwakeBadge(&icons, [a] { a->keepAwakeBadgeClicked(); }, this);
        row->addWidget(m_badge);
        m_refreshPasswords = plainButton(icons, "arrow.clockwise", Localization::string(QStringLiteral("Refresh 1Password items")), this);
        connect(m_refreshPasswords, &QToolButton::clicked, this, [a] { a->passwordRefreshClicked(); });
        row->addWidget(m_refreshPasswords);
        m_disconnect = plainButton(icons, "lock", Localization::string(QStringLiteral("Disconnect 1Password")), this);
        connect(m_disconnect, &QToolButton::clicked, this, [a] { a->passwordDisconnectClicked(); });
        row->addWidget(m_disconnect);
    } else {
        m_refreshExtension = plainButton(icons, "arrow.clockwise", Localization::string(QStringLiteral("Refresh")), this);
        connect(m_refreshExtension, &QToolButton::clicked, this, [a] { a->extensionRefreshClicked(); });
        row->addWidget(m_refreshExtension);
    }
    connect(&model, &PaletteModel::changed, this, [this] { sync(); });
    // Runs once before any model change, so the first frame already matches the model.
    sync();
}

void HeaderControls::sync()
{
    const State s = state(m_model.mode(), m_model.isLoading(), m_features);
    bool any = false;
    // Skips null widgets, which are the other slot's controls. It calls setVisible only when the
    // visibility relative to the parent differs, and `any` records whether anything in this slot
    // shows.
    auto showIf = [&any](QWidget* w, bool shown) {
        if (!w)
            return;
        any = any || shown;
        if (w->isVisibleTo(w->parentWidget()) != shown)
            w->setVisible(shown);
    };
    if (m_place == Place::leading) {
        showIf(m_badge, s.keepAwake);
        // Calls the hook a second time to get the session's end for the tooltip; state() has just
        // found that it returned an active session.
        if (s.keepAwake)
            m_badge->setStatus(*m_features.keepAwake(), QLocale());
        showIf(m_refreshPasswords, s.passwordButtons);
        showIf(m_disconnect, s.passwordButtons);
        // Only this slot's buttons exist in this branch, so the pointer is never null here.
        m_refreshPasswords->setEnabled(s.passwordRefreshEnabled);
    } else {
        showIf(m_refreshExtension, s.extensionRefresh);
        m_refreshExtension->setEnabled(s.extensionRefreshEnabled);
    }
    // An empty slot takes no room (the header's spacing stays even).
    setVisible(any);
}

} // namespace pelko
