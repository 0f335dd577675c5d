/*
 * Merges PDFs with qpdf and extracts their text with Poppler. merge() starts an empty document,
 * opens each source in turn and appends all its pages, reporting progress after each; the source
 * documents stay alive until the merged file is written into an OutputFile temporary in the first
 * source's folder and published as "Merged.pdf" or the next free name. text() silences Poppler's
 * diagnostics once per process, then joins the text of each readable page.
 */
#include "app/Files/PdfTools.h"

#include "app/Files/OutputFile.h"
#include "core/i18n/Localization.h"
#include "core/util/Log.h"

#include <QFile>
#include <QFileInfo>

// qpdf 11 asks for its smart-pointer transition level before its headers.
#define POINTERHOLDER_TRANSITION 4
#include <poppler-qt6.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace pelko::PdfTools {
namespace {

QString named(const QString& format, const QString& path)
{
    // For example "%@ could not be opened as a PDF." with "/d/a.pdf" gives "a.pdf could not be
    // opened as a PDF."
    return QString(format).replace(QStringLiteral("%@"), QFileInfo(path).fileName());
}

// Poppler reports every oddity of a damaged file on standard error; the caller's message says
// what matters.
void quietPoppler()
{
    static std::once_flag once;
    // call_once installs the do-nothing handler a single time, even when several threads call
    // text() at once.
    std::call_once(once, [] { Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant()); });
}

} // namespace

PathOrError merge(FileOperations& files, const QStringList& sources, const CancellationToken& cancel,
                  const std::function<void(int done)>& progress)
{
    // An empty list fails before anything is opened or written.
    if (sources.isEmpty())
        return PathOrError::failure(Localization::string(QStringLiteral("Select PDF files to merge.")));
    const QString cancelled = Localization::string(QStringLiteral("Cancelled."));
    const QString notWritten = Localization::string(QStringLiteral("The merged PDF could not be written."));

    QPDF merged;
    // Every source stays open until the merged document is written: its pages are copied then.
    std::vector<std::unique_ptr<QPDF>> documents;
    try {
        // qpdf reports failure by exception, so each qpdf step sits in a try.
        merged.emptyPDF();
    } catch (const std::exception& e) {
        qCInfo(pelkoLog, "Could not start a PDF: %s", e.what());
        return PathOrError::failure(notWritten);
    }
    QPDFPageDocumentHelper target(merged);
    for (qsizetype i = 0; i < sources.size(); ++i) {
        // Cancellation is checked before each source and once after the last, never during the
        // final write.
        if (cancel.isCancelled())
            return PathOrError::failure(cancelled);
        const QString& source = sources[i];
        try {
            auto document = std::make_unique<QPDF>();
            // Warnings about recoverable damage are silenced; only a thrown error rejects a
            // source.
            document->setSuppressWarnings(true);
            document->processFile(QFile::encodeName(source).constData());
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*document).getAllPages())
                target.addPage(page, false);
            documents.push_back(std::move(document));
        } catch (const std::exception& e) {
            qCInfo(pelkoLog, "Could not open a PDF to merge: %s", e.what());
            // A single source that fails aborts the whole merge, and its file name is given in the
            // message.
            return PathOrError::failure(named(Localization::string(QStringLiteral("%@ could not be opened as a PDF.")), source));
        }
        if (progress)
            progress(int(i + 1));
    }
    if (cancel.isCancelled())
        return PathOrError::failure(cancelled);

    const QString folder = QFileInfo(sources.first()).absolutePath();
    OutputFile output(folder);
    if (!output.isOpen())
        return PathOrError::failure(notWritten);
    try {
        QPDFWriter writer(merged, QFile::encodeName(output.path()).constData());
        writer.write();
    } catch (const std::exception& e) {
        qCInfo(pelkoLog, "Could not write the merged PDF: %s", e.what());
        return PathOrError::failure(notWritten);
    }
    // freeName() strips ".pdf" and adds it back, so an existing "Merged.pdf" leads to
    // "Merged-2.pdf".
    return output.publish(files, folder + QStringLiteral("/Merged.pdf"), QStringLiteral("pdf"));
}

std::optional<QString> text(const QString& path)
{
    quietPoppler();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(&file);
    // A password-protected document gives none, the same as one that cannot be loaded.
    if (!document || document->isLocked())
        return std::nullopt;
    QStringList pages;
    for (int i = 0; i < document->numPages(); ++i)
        if (const std::unique_ptr<Poppler::Page> page = document->page(i))
            pages << page->text(QRectF());
    // A document with no pages gives an empty string, not none.
    return pages.join(u'\n');
}

} // namespace pelko::PdfTools
