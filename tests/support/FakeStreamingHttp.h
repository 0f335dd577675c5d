#pragma once

#include "core/assistant/StreamingHttp.h"

#include <memory>
#include <vector>

namespace pelko::test {

// An HTTP layer the test drives by hand: every request is kept with its receiver, and the test
// plays the server's part (head, data, end) for as long as the engine has not abandoned it.
class FakeStreamingHttp final : public StreamingHttp {
public:
    struct Sent {
        HttpRequest request;
        Receiver receiver;
        bool abandoned = false;

        bool head(int status)
        {
            if (!abandoned)
                receiver.head(status);
            return !abandoned;
        }
        bool data(QByteArrayView bytes)
        {
            if (!abandoned)
                receiver.data(bytes);
            return !abandoned;
        }
        bool end(const std::optional<HttpFailure>& failure = std::nullopt)
        {
            if (!abandoned)
                receiver.end(failure);
            return !abandoned;
        }
    };

    std::unique_ptr<HttpCall> send(const HttpRequest& request, Receiver receiver) override
    {
        auto sent = std::make_shared<Sent>(Sent{request, std::move(receiver)});
        requests.push_back(sent);
        return std::make_unique<Call>(sent);
    }

    std::vector<std::shared_ptr<Sent>> requests;

private:
    class Call final : public HttpCall {
    public:
        explicit Call(std::shared_ptr<Sent> sent) : m_sent(std::move(sent)) {}
        ~Call() override { m_sent->abandoned = true; }

    private:
        std::shared_ptr<Sent> m_sent;
    };
};

} // namespace pelko::test
