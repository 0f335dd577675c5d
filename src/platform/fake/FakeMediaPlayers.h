/*
 * Keeps players by name in a map the test fills. isRunning and send answer at once, while
 * readStatus queues a closure and answers it at once unless holdReads is set. A command is
 * recorded in sent only when its player runs and has no send failure.
 */
#pragma once

#include "platform/MediaPlayers.h"

#include <map>
#include <vector>

namespace pelko {

// Players a test sets up by name. Calls answer at once, or are held while `holdReads` is set
// until the test releases them with answerReads().
class FakeMediaPlayers final : public MediaPlayers {
public:
    struct Player {
        bool running = true;
        Status status;
        std::optional<QString> readFailure;
        std::optional<QString> sendFailure;
    };
    std::map<QString, Player> players;
    std::vector<std::pair<QString, Command>> sent;
    int reads = 0;
    bool holdReads = false;

    void isRunning(const QString& player, std::function<void(bool running)> done) override
    {
        const auto found = players.find(player);
        done(found != players.end() && found->second.running);
    }
    void readStatus(const QString& player, std::function<void(StatusReading reading)> done) override
    {
        ++reads;
        // The closure looks the player up when it runs, not when the read was made, so changes
        // made while a read is held show in its answer. It captures this, so the fake must outlive
        // its held reads.
        m_held.push_back([this, player, done] {
            const auto found = players.find(player);
            // A missing or stopped player gets an empty reading, with neither status nor failure.
            if (found == players.end() || !found->second.running)
                done(StatusReading{});
            else if (found->second.readFailure)
                done(StatusReading{.status = std::nullopt, .failure = found->second.readFailure});
            else
                done(StatusReading{.status = found->second.status, .failure = std::nullopt});
        });
        // Without holdReads, this also answers any reads held earlier, in order, before returning.
        if (!holdReads)
            answerReads();
    }
    void send(const QString& player, Command command, std::function<void(std::optional<QString> failure)> done) override
    {
        const auto found = players.find(player);
        if (found == players.end() || !found->second.running) {
            done(QString::fromLatin1(kNotRunning));
            return;
        }
        if (found->second.sendFailure) {
            done(found->second.sendFailure);
            return;
        }
        sent.emplace_back(player, command);
        done(std::nullopt);
    }

    // Answers the reads held so far, in order.
    void answerReads()
    {
        std::vector<std::function<void()>> held;
        // Swapping first keeps the list being walked apart from any reads an answer starts.
        held.swap(m_held);
        for (const auto& answer : held)
            answer();
    }
    size_t heldReads() const { return m_held.size(); }

private:
    std::vector<std::function<void()>> m_held;
};

} // namespace pelko
