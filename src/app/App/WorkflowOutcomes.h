#pragma once

namespace pelko {

// Where a finished piece of work (a shell job, a script command) counts as one attempt, with its
// success and duration, for the locally kept workflow totals. The usage settings keep the totals;
// until they exist, the running app hands in UnrecordedWorkflowOutcomes.
class WorkflowOutcomes {
public:
    virtual ~WorkflowOutcomes() = default;
    virtual void record(bool success, double seconds) = 0;
};

// The running app's counter while there are no workflow totals: it says once in the log that
// outcomes are not recorded, and stores nothing.
class UnrecordedWorkflowOutcomes final : public WorkflowOutcomes {
public:
    void record(bool success, double seconds) override;

private:
    bool m_logged = false;
};

// Where the durations of measured steps go, in milliseconds, for the locally kept workflow
// timings. Until the usage totals exist, the running app hands in UnrecordedWorkflowTimings.
class WorkflowTimings {
public:
    enum class Phase {
        commandResults, // from a script command's list request to its rows being shown
    };

    virtual ~WorkflowTimings() = default;
    virtual void record(Phase phase, double milliseconds) = 0;
};

// The running app's timings while there are no workflow totals: it says once in the log that
// timings are not recorded, and stores nothing.
class UnrecordedWorkflowTimings final : public WorkflowTimings {
public:
    void record(Phase phase, double milliseconds) override;

private:
    bool m_logged = false;
};

} // namespace pelko
