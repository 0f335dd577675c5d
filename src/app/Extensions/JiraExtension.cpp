/*
 * Builds the Jira extension's rows and its site form from a site address kept in preferences.
 * rows() always offers a row that opens the site form; once a site is saved and the section is not
 * the configure one, an open row comes first. That row opens the address destination() builds from
 * the site, section and query. The form's save checks the entered text through siteURL and stores
 * it fully encoded, or reports the ConnectionFailure's message when siteURL throws.
 */
#include "app/Extensions/JiraExtension.h"

#include "app/Extensions/LocalExtensions.h"
#include "core/prefs/Preferences.h"
#include "core/util/ConnectionFailure.h"

namespace pelko::JiraExtension {

namespace {

const QString kSiteField = QStringLiteral("Site URL");

QString savedSite(const Preferences& prefs)
{
    // A missing key reads as an empty string, which rows() treats as no site saved.
    return prefs.stringValue(QString::fromLatin1(kSiteKey)).value_or(QString());
}

} // namespace

ExtensionEditForm siteForm(Preferences& prefs)
{
    ExtensionEditForm form;
    form.title = QStringLiteral("Jira site · no API token needed");
    form.fields = {{kSiteField, savedSite(prefs)}};
    // Captures the preferences by reference, so they must outlive the form and its save function.
    form.save = [&prefs](const ExtensionEditForm::Values& values, ExtensionDone done) {
        const auto field = values.find(kSiteField);
        try {
            // A form without the site field passes an empty string to siteURL.
            const QUrl site = siteURL(field == values.end() ? QString() : field->second);
            prefs.setString(QString::fromLatin1(kSiteKey), site.toString(QUrl::FullyEncoded));
        } catch (const ConnectionFailure& failure) {
            done(failure.message());
            return;
        }
        // Reached only after the address was stored; each path calls done exactly once.
        done(std::nullopt);
    };
    return form;
}

void configure(ExtensionWorkspace& workspace, Preferences& prefs)
{
    workspace.setForm(siteForm(prefs));
}

std::vector<ExtensionItem> rows(const ExtensionWorkspace& workspace, Preferences& prefs, ProcessRunner& runner)
{
    ExtensionCommand configureSite;
    configureSite.title = QStringLiteral("Configure Site");
    // The command only shows the form and finishes at once; the site is stored later by the form's
    // save.
    configureSite.run = [&prefs](ExtensionWorkspace& shown, const CancellationToken&, ExtensionDone done) {
        configure(shown, prefs);
        done(std::nullopt);
    };
    ExtensionItem siteRow{.id = QStringLiteral("jira.site"),
                          .title = QStringLiteral("Configure Jira site"),
                          .detail = QStringLiteral("Save your Jira site address. Searches and edits open in your browser."),
                          .actions = {configureSite}};

    const QString site = savedSite(prefs);
    // The configure section, or no saved site, shows only the site row.
    if (workspace.section() == QLatin1StringView(kConfigureSite) || site.isEmpty())
        return {siteRow};
    const QUrl address = destination(site, workspace.section(), workspace.query());
    ExtensionItem openRow{
        .id = QStringLiteral("jira.open"),
        .title = workspace.query().isEmpty() ? workspace.section() : workspace.query(),
        .detail = QStringLiteral("Open in your browser · uses your existing Jira sign-in. Create and edit issues in Jira."),
        .actions = {LocalExtensions::open(runner, QStringLiteral("Open in Jira"), address)}};
    return {openRow, siteRow};
}

} // namespace pelko::JiraExtension
