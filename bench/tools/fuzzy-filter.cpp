// fuzzy-filter QUERY: reads candidate lines from standard input, scores each against QUERY with
// the palette's fuzzy matcher and prints the lines whose match is tight enough to be shown, best
// first (equal scores in input order), one a line. For comparing the matcher with other fuzzy
// filters on the same input.
//
// The input is read in blocks of whole lines that worker threads score while the next blocks
// are read; each block keeps only its passing lines, so memory follows the output plus the few
// blocks in flight, not the input.

#include "core/ranking/Fuzzy.h"

#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr size_t kBlockSize = 1 << 20;

// Buffers are left uninitialised (make_unique_for_overwrite): zero-filling a megabyte per block
// cost more than scoring it.
struct Block {
    size_t index = 0;
    std::unique_ptr<char[]> data;
    size_t size = 0; // whole lines, each ended by '\n' (the last one maybe not)
};

struct Hit {
    double score;
    std::uint32_t block;
    std::uint32_t offset; // into the block's kept text; grows with input order
    std::uint32_t length;
};

struct Kept {
    std::unique_ptr<char[]> text; // the passing lines of one block, back to back
    std::vector<Hit> hits;
};

class Work {
public:
    explicit Work(size_t maxQueued)
        : m_maxQueued(maxQueued)
    {
    }

    void push(Block block)
    {
        std::unique_lock lock(m_mutex);
        m_space.wait(lock, [&] { return m_queue.size() < m_maxQueued; });
        m_queue.push_back(std::move(block));
        m_ready.notify_one();
    }

    bool pop(Block& block)
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [&] { return !m_queue.empty() || m_done; });
        if (m_queue.empty())
            return false;
        block = std::move(m_queue.front());
        m_queue.pop_front();
        m_space.notify_one();
        return true;
    }

    void finish()
    {
        std::lock_guard lock(m_mutex);
        m_done = true;
        m_ready.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready, m_space;
    std::deque<Block> m_queue;
    size_t m_maxQueued;
    bool m_done = false;
};

Kept scoreBlock(const pelko::Fuzzy::Pattern& pattern, const Block& block)
{
    Kept kept;
    std::vector<const char*> starts;
    size_t bytes = 0;
    const char* data = block.data.get();
    const char* end = data + block.size;
    while (data < end) {
        const char* newline = static_cast<const char*>(std::memchr(data, '\n', size_t(end - data)));
        const char* lineEnd = newline ? newline : end;
        const auto length = qsizetype(lineEnd - data);
        if (const auto match = pattern.tightMatch(QByteArrayView(data, length))) {
            kept.hits.push_back({match->score, std::uint32_t(block.index), std::uint32_t(bytes), std::uint32_t(length)});
            starts.push_back(data);
            bytes += size_t(length);
        }
        data = lineEnd + 1;
    }
    // Only the passing lines outlive the block, copied once into a buffer of their exact size.
    kept.text = std::make_unique_for_overwrite<char[]>(std::max<size_t>(bytes, 1));
    for (size_t i = 0; i < kept.hits.size(); ++i)
        std::memcpy(kept.text.get() + kept.hits[i].offset, starts[i], kept.hits[i].length);
    kept.hits.shrink_to_fit();
    return kept;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzzy-filter QUERY < lines\n");
        return 2;
    }
    const pelko::Fuzzy::Pattern pattern(QString::fromLocal8Bit(argv[1]));

    const size_t threads = std::max(1u, std::thread::hardware_concurrency());
    Work work(threads * 2);
    std::mutex resultsMutex;
    std::vector<Kept> results;

    std::vector<std::thread> workers;
    for (size_t t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            Block block;
            while (work.pop(block)) {
                Kept kept = scoreBlock(pattern, block);
                std::lock_guard lock(resultsMutex);
                if (results.size() <= block.index)
                    results.resize(block.index + 1);
                results[block.index] = std::move(kept);
            }
        });
    }

    // Blocks end at a line end; the unfinished tail of a read starts the next block.
    std::unique_ptr<char[]> carry;
    size_t carried = 0;
    size_t index = 0;
    while (true) {
        Block block;
        block.index = index;
        const size_t capacity = carried + kBlockSize;
        block.data = std::make_unique_for_overwrite<char[]>(capacity);
        if (carried)
            std::memcpy(block.data.get(), carry.get(), carried);
        const size_t got = std::fread(block.data.get() + carried, 1, kBlockSize, stdin);
        block.size = carried + got;
        carry.reset();
        carried = 0;
        if (got == 0) {
            if (block.size)
                work.push(std::move(block));
            break;
        }
        const char* begin = block.data.get();
        const char* lastNewline = static_cast<const char*>(memrchr(begin, '\n', block.size));
        if (!lastNewline) { // a line longer than a block: keep reading
            carry = std::move(block.data);
            carried = block.size;
            continue;
        }
        const size_t cut = size_t(lastNewline - begin) + 1;
        carried = block.size - cut;
        if (carried) {
            carry = std::make_unique_for_overwrite<char[]>(carried);
            std::memcpy(carry.get(), begin + cut, carried);
        }
        block.size = cut;
        work.push(std::move(block));
        ++index;
    }
    work.finish();
    for (auto& worker : workers)
        worker.join();

    std::vector<Hit> hits;
    size_t total = 0;
    for (const Kept& kept : results)
        total += kept.hits.size();
    hits.reserve(total);
    for (const Kept& kept : results)
        hits.insert(hits.end(), kept.hits.begin(), kept.hits.end());
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.score != b.score)
            return a.score > b.score;
        return a.block != b.block ? a.block < b.block : a.offset < b.offset;
    });
    // Written in large pieces: one stdio call per line would lock the stream a million times.
    std::vector<char> out;
    out.reserve(kBlockSize + 4096);
    for (const Hit& hit : hits) {
        const char* line = results[hit.block].text.get() + hit.offset;
        out.insert(out.end(), line, line + hit.length);
        out.push_back('\n');
        if (out.size() >= kBlockSize) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
