#pragma once

#include "app/Extensions/ExtensionWorkspace.h"
#include "core/websearch/JiraAddresses.h"

#include <vector>

namespace pelko {

class Preferences;
class ProcessRunner;

// The Jira extension's rows and its site form. It needs no API token: every row opens the
// user's site in the browser, where their sign-in applies.
namespace JiraExtension {

// The form that saves the site address: "Site URL", filled with the saved address. Its save
// checks the value with siteURL and stores the normalised address under kSiteKey; a refused
// address's message goes back to the form.
ExtensionEditForm siteForm(Preferences& prefs);
// Puts the site form on the workspace (which tells its change callback).
void configure(ExtensionWorkspace& workspace, Preferences& prefs);
// With a saved site and outside "Configure site": the row that opens the section's destination,
// then the configure row; otherwise the configure row alone. Throws ConnectionFailure when the
// saved site no longer passes.
std::vector<ExtensionItem> rows(const ExtensionWorkspace& workspace, Preferences& prefs, ProcessRunner& runner);

} // namespace JiraExtension

} // namespace pelko
