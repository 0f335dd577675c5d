#pragma once

#include "platform/AccessibleText.h"

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace pelko {

// Text fields of made-up apps, for tests: each field is shared state that the test edits and
// the objects handed out read and write.
class FakeAccessibleText final : public AccessibleText {
public:
    struct Field {
        QString text;
        TextRange selection;
        bool password = false;
        bool editable = true;
        // The selected text the app reports; none: the text at `selection`.
        std::optional<QString> reportedSelection;
        bool wholeTextReadable = true;
        bool refusesWrites = false;
        // Takes a write but keeps the text as it was.
        bool ignoresWrites = false;
        // What the app makes of a text it is given (line endings changed, ...).
        std::function<QString(const QString&)> normalise;
        int writes = 0;
    };

    std::unique_ptr<AccessibleTextField> focusedField(qint64 pid) override;
    bool isRunning(qint64 pid) const override { return !quit.contains(pid); }

    // The field focused in the app of `pid`, made when missing.
    std::shared_ptr<Field> focus(qint64 pid);
    void clearFocus(qint64 pid) { m_focused.erase(pid); }
    int lookups = 0;
    // The processes that have quit.
    std::set<qint64> quit;

private:
    std::map<qint64, std::shared_ptr<Field>> m_focused;
};

} // namespace pelko
