/*
 * Chooses the user-facing recovery text and options for a failed script command from the kind of
 * failure. Each message is looked up for translation first and only then has its placeholder
 * replaced by the command's name.
 */
#include "core/commands/CommandRecovery.h"

#include "core/i18n/Localization.h"

namespace pelko {

namespace {

QString named(const char* format, const ScriptCommand& command)
{
    // Swapping after translation lets translators move "%@" within the sentence, and every
    // occurrence gets the name.
    return Localization::string(QString::fromUtf8(format)).replace(QStringLiteral("%@"), command.manifest.name);
}

} // namespace

CommandRecovery::CommandRecovery(const ScriptCommand& command, const ScriptRunner::Failure& failure, bool listing)
{
    using Kind = ScriptRunner::Failure::Kind;
    switch (failure.kind) {
    case Kind::execution:
        // Only execution failures read differently for list and action runs.
        message = listing ? named(Localization::translatable("Couldn’t load results for %@. Try again or view Details."), command)
                          : named(Localization::translatable("%@ couldn’t complete. View Command Diagnostics for details."), command);
        break;
    case Kind::timeout: message = named(Localization::translatable("%@ took too long. Try again."), command); break;
    case Kind::invalidOutput:
        message = named(Localization::translatable("%@ returned unreadable results. Details can help identify the problem."), command);
        break;
    case Kind::setup: {
        // A command with at least one declared setting gets the setup title; one with none or no
        // configuration map gets the requirements title.
        const bool hasSettings = command.manifest.configuration && !command.manifest.configuration->empty();
        message = named(Localization::translatable("%@ needs setup before it can run."), command);
        retryable = false;
        setupTitle = hasSettings ? Localization::string(QStringLiteral("Review Setup…"))
                                 : Localization::string(QStringLiteral("Review Requirements…"));
        break;
    }
    case Kind::configuration:
        message = named(Localization::translatable("%@ needs setup before it can run."), command);
        retryable = false;
        setupTitle = Localization::string(QStringLiteral("Configure Command…"));
        break;
    case Kind::cancelled: message = named(Localization::translatable("%@ was cancelled."), command); break;
    }
}

} // namespace pelko
