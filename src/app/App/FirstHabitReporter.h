#pragma once

namespace pelko {

// The first-run habits a new user is walked through.
enum class FirstHabit { launch, clipboard, files, developer };

// Where a part of the app marks a first-run habit as done. The onboarding keeps the record;
// until it exists, the running app hands in UnrecordedFirstHabits.
class FirstHabitReporter {
public:
    virtual ~FirstHabitReporter() = default;
    virtual void record(FirstHabit habit) = 0;
};

// The running app's reporter while there is no onboarding to keep the record: it says so in the
// log, once per habit, and stores nothing.
class UnrecordedFirstHabits final : public FirstHabitReporter {
public:
    void record(FirstHabit habit) override;

private:
    unsigned m_logged = 0; // one bit per habit
};

} // namespace pelko
