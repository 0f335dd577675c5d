#pragma once

#include <QString>
#include <QStringList>

// Extra words, in the interface language, that reach the palette's modes and common built-in
// commands (German "kalender" opens the agenda). English needs none: the English names are the
// commands' own.
namespace pelko::LocalizedKeywords {

// The words of a mode or command identifier ("mode.agenda", "sys.lock", ...) in the resolved
// language, lowercase, in their stored order; empty for English and for identifiers without words.
QStringList synonyms(const QString& identifier);
// The same for a given language.
QStringList synonyms(const QString& identifier, const QString& language);

// Every identifier that has words, in their order.
QStringList identifiers();

} // namespace pelko::LocalizedKeywords
