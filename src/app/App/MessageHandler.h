#pragma once

namespace pelko {

// Qt's messages (the "pelko" category's among them) go to standard error, one line each. The app
// installs this before anything logs; the command-line mode keeps standard error quiet instead.
void installStandardErrorMessageHandler();

} // namespace pelko
