/*
 * Answers every load with a failure that carries the unavailable text, delivered on a later
 * event-loop pass instead of from inside load().
 */
#include "app/Assistant/UnavailableModelRuntime.h"

#include <QTimer>

namespace pelko {

namespace {

class UnavailableLoad final : public RuntimeCall {
public:
    explicit UnavailableLoad(std::function<void(const ModelRuntime::Loaded&)> done)
    {
        // m_context is the timer's context: destroying the call before the timer fires means done
        // is never called.
        QTimer::singleShot(0, &m_context, [done = std::move(done)] {
            done(AssistantError::failure(UnavailableModelRuntime::text()));
        });
    }

private:
    QObject m_context;
};

} // namespace

std::unique_ptr<RuntimeCall> UnavailableModelRuntime::load(const QString&, const QStringList&,
                                                           std::function<void(const Loaded&)> done)
{
    return std::make_unique<UnavailableLoad>(std::move(done));
}

} // namespace pelko
