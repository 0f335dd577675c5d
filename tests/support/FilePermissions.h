#pragma once

#include <functional>

namespace pelko::test {

// Runs `work` on a thread of its own that has given up the capabilities which let root ignore
// file modes (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER), so that a test of a refused
// permission checks the same thing as root as it does as an ordinary user. Linux keeps
// capabilities per thread, so the rest of the process keeps its rights. Before `work` runs, a
// file of mode 0400 must refuse to open for writing on that thread; when it does not, or the
// capabilities cannot be dropped, the current test fails, `work` is not run and the answer is
// false.
bool whereFileModesBind(const std::function<void()>& work);

} // namespace pelko::test
