/*
 * Reads and sets the default output's volume through PulseAudio's client library on a private main
 * loop that is polled until each step is done. Each call builds a Connection, which connects and
 * waits until it is ready. defaultSink() then fetches the sink's channel volumes and name, and
 * setLevel() writes one level to every channel and unmutes. One timer, started at connect, bounds
 * the whole exchange, so connecting and all operations together get kTimeoutMs.
 */
#include "platform/linux/LinuxVolume.h"

#include "core/util/Log.h"

#include <pulse/pulseaudio.h>

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace pelko {

namespace {

constexpr qint64 kTimeoutMs = 2000;

// One connection to the sound server on its own main loop, iterated until an operation is done
// or the time is up.
class Connection {
public:
    Connection()
    {
        m_loop = pa_mainloop_new();
        if (!m_loop)
            return;
        m_context = pa_context_new(pa_mainloop_get_api(m_loop), "pelko");
        if (!m_context)
            return;
        // With NOAUTOSPAWN no sound server is started when none runs; a failure leaves m_ready
        // false.
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return;
        m_timer.start();
        while (!expired()) {
            const pa_context_state_t state = pa_context_get_state(m_context);
            if (state == PA_CONTEXT_READY) {
                m_ready = true;
                return;
            }
            if (!PA_CONTEXT_IS_GOOD(state))
                return;
            // A non-blocking iteration followed by a short sleep polls without busy waiting.
            pa_mainloop_iterate(m_loop, 0, nullptr);
            pa_msleep(5);
        }
    }
    ~Connection()
    {
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        if (m_loop)
            pa_mainloop_free(m_loop);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool ready() const { return m_ready; }
    pa_context* context() const { return m_context; }

    // Runs the loop until `done` is set; false on time-out or a lost connection.
    bool wait(pa_operation* operation, const bool& done)
    {
        if (!operation)
            return false;
        while (!done && !expired() && PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context))) {
            pa_mainloop_iterate(m_loop, 0, nullptr);
            if (!done)
                pa_msleep(2);
        }
        // The operation is released whether or not it finished.
        pa_operation_unref(operation);
        return done;
    }

private:
    // The timer never expires before it starts, and it starts only after a connect call succeeded.
    bool expired() const { return m_timer.isValid() && m_timer.elapsed() > kTimeoutMs; }

    pa_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    QElapsedTimer m_timer;
    bool m_ready = false;
};

struct SinkState {
    bool done = false;
    bool found = false;
    pa_cvolume volume{};
    QByteArray name;
};

std::optional<SinkState> defaultSink(Connection& connection)
{
    SinkState sink;
    pa_operation* op = pa_context_get_sink_info_by_name(
        connection.context(), "@DEFAULT_SINK@",
        [](pa_context*, const pa_sink_info* info, int eol, void* data) {
            auto* state = static_cast<SinkState*>(data);
            // The callback runs once per sink and once more with eol set; a non-zero eol ends the
            // wait whether or not a sink came.
            if (eol != 0) {
                state->done = true;
                return;
            }
            if (info) {
                state->found = true;
                state->volume = info->volume;
                state->name = info->name;
            }
        },
        &sink);
    if (!connection.wait(op, sink.done) || !sink.found)
        return std::nullopt;
    return sink;
}

} // namespace

bool LinuxVolume::setLevel(int percent)
{
    Connection connection;
    if (!connection.ready()) {
        qCInfo(pelkoLog, "No sound server answered the volume change");
        return false;
    }
    std::optional<SinkState> sink = defaultSink(connection);
    if (!sink)
        return false;
    // Out-of-range percents are clamped: 150 becomes 100, which is PA_VOLUME_NORM, and 50 becomes
    // half of it.
    const pa_volume_t value = pa_volume_t(qint64(PA_VOLUME_NORM) * std::clamp(percent, 0, 100) / 100);
    pa_cvolume volume = sink->volume;
    // Every channel gets the same value, so any left-right balance the sink had is lost.
    pa_cvolume_set(&volume, volume.channels, value);

    struct Outcome {
        bool done = false;
        bool ok = false;
    };
    auto finished = [](pa_context*, int success, void* data) {
        auto* outcome = static_cast<Outcome*>(data);
        outcome->ok = success != 0;
        outcome->done = true;
    };
    Outcome set;
    if (!connection.wait(pa_context_set_sink_volume_by_name(connection.context(), sink->name.constData(), &volume,
                                                            finished, &set),
                         set.done)
        || !set.ok)
        return false;
    // A level above zero also unmutes the sink; the unmute's result does not change the return
    // value.
    if (percent > 0) {
        Outcome unmute;
        connection.wait(pa_context_set_sink_mute_by_name(connection.context(), sink->name.constData(), 0, finished, &unmute),
                        unmute.done);
    }
    return true;
}

std::optional<int> LinuxVolume::level()
{
    Connection connection;
    if (!connection.ready())
        return std::nullopt;
    std::optional<SinkState> sink = defaultSink(connection);
    if (!sink)
        return std::nullopt;
    // The loudest channel, rounded to the nearest percent: a channel at three quarters of
    // PA_VOLUME_NORM gives 75.
    return int((qint64(pa_cvolume_max(&sink->volume)) * 100 + PA_VOLUME_NORM / 2) / PA_VOLUME_NORM);
}

} // namespace pelko
