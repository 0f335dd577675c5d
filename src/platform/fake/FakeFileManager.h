#pragma once

#include "platform/FileManager.h"

#include <vector>

namespace pelko {

// A file manager that records what it was asked to show and answers at once: `present` false
// stands for a desktop without one. Its selection is whatever the test puts in `selection`.
class FakeFileManager final : public FileManager {
public:
    struct Request {
        QString method; // "ShowItems" or "ShowFolders"
        QStringList paths;
        bool operator==(const Request&) const = default;
    };

    bool present = true;
    std::vector<Request> requests;
    Selection selection{.paths = std::nullopt, .error = selectionUnavailableReason()};

    void showItems(const QStringList& paths, Shown done) override { answer(QStringLiteral("ShowItems"), paths, done); }
    void showFolders(const QStringList& paths, Shown done) override { answer(QStringLiteral("ShowFolders"), paths, done); }
    Availability selectionAvailability() override
    {
        return selection.paths ? Availability::yes() : Availability::no(selection.error);
    }
    void readSelection(SelectionRead done) override
    {
        if (done)
            done(selection);
    }

private:
    void answer(const QString& method, const QStringList& paths, const Shown& done)
    {
        requests.push_back(Request{method, paths});
        if (done)
            done(present);
    }
};

} // namespace pelko
