#include "platform/TextRecognition.h"

namespace pelko {

Availability NoTextRecognition::availability() const
{
    // Only logged: the clipboard rows simply have no recognised text.
    return Availability::no(QStringLiteral("Text recognition is not available on this system."));
}

} // namespace pelko
