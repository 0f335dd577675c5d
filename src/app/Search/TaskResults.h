#pragma once

#include "app/Model/ResultItem.h"

#include <QString>

#include <vector>

namespace pelko {

class PaletteModel;
class TaskStore;
struct SearchEnvironment;

// The rows of the tasks mode: a capture row that adds the typed text as a task (with the task
// list's capture syntax), a row per open task (or per archived one for "archived") with complete,
// flag, priority, archive and delete actions, and for an empty text the undo, archived and clear
// rows. Everything is read from the task list at the call; the rows' actions change it.
namespace TaskResults {

std::vector<ResultItem> results(const QString& query, TaskStore& store, const SearchEnvironment& env, PaletteModel& model);

} // namespace TaskResults

} // namespace pelko
