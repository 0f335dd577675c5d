#pragma once

#include <QString>

// The product's web site, written once: the guide, its pages and the examples that show an
// address all take it from here. A macro as well, so that tables of plain string literals can
// spell it too.
#define PELKO_SITE_ADDRESS "https://pelko.tovrin.com"

namespace pelko::ProductSite {

// "https://pelko.tovrin.com"
inline QString address() { return QStringLiteral(PELKO_SITE_ADDRESS); }
// The host with the guide's path, as texts show where the guide is ("pelko.tovrin.com/wiki").
inline QString guideShown() { return QStringLiteral(PELKO_SITE_ADDRESS).section(QLatin1Char('/'), 2) + QStringLiteral("/wiki"); }
// The full guide.
inline QString guide() { return address() + QStringLiteral("/wiki"); }
// The guide's getting-started page, which the help rows and the tray's "User Guide" open.
inline QString gettingStarted() { return address() + QStringLiteral("/wiki/getting-started"); }
// The guide's page about the clipboard.
inline QString clipboardPage() { return address() + QStringLiteral("/wiki/clipboard"); }

} // namespace pelko::ProductSite
