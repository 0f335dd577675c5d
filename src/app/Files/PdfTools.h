#pragma once

#include "app/Files/SafeFileOperations.h"
#include "core/util/CancellationToken.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace pelko {

class FileOperations;

// PDF work behind the file actions: merging documents page by page (qpdf) and reading a
// document's text (Poppler). Both are safe off the main thread.
namespace PdfTools {

// Writes every page of `sources`, in order, into one new document named "Merged.pdf" (or the
// next free name) in the first source's folder. Nothing is written unless every source opens;
// the sources are left untouched. `progress` is told the count of sources read so far.
PathOrError merge(FileOperations& files, const QStringList& sources, const CancellationToken& cancel = {},
                  const std::function<void(int done)>& progress = {});

// The text of every page, pages separated by a newline; none when the file cannot be opened as
// a PDF (damaged, locked by a password, unreadable).
std::optional<QString> text(const QString& path);

} // namespace PdfTools

} // namespace pelko
