#pragma once

namespace pelko {

// What to do with a contact chosen in the contacts mode.
enum class ContactIntent { message, call, email, facetime };

} // namespace pelko
