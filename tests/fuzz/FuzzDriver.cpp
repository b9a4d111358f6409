// Runs one fuzz target without libFuzzer: every corpus file once, then a fixed number of
// mutations of them from a fixed seed, so a run is repeatable and fits a test budget.
// Usage: fuzz_<name> CORPUS_FOLDER ITERATIONS
// A crash stops the run (failing the test) and leaves the input in <program>-crash.bin.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size);
// Present only in sanitizer builds: lets us save the input before the sanitizer ends the process.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));
// UBSan's runtime is not the one that death callback reaches, and it ends the process without a
// signal: it aborts instead, so the signal handler saves the input. Options in UBSAN_OPTIONS add to these.
// Weak: in a coverage build the coverage shim, linked into every program, says the same.
extern "C" __attribute__((weak)) const char* __ubsan_default_options() { return "abort_on_error=1"; }

namespace {

using Input = std::vector<std::uint8_t>;

Input g_current;
std::string g_crashPath;

void SaveCurrentInput() {
    int fd = ::open(g_crashPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    size_t done = 0;
    while (done < g_current.size()) {
        ssize_t put = ::write(fd, g_current.data() + done, g_current.size() - done);
        if (put <= 0) break;
        done += static_cast<size_t>(put);
    }
    ::close(fd);
    const char note[] = "fuzz: crashing input saved\n";
    [[maybe_unused]] ssize_t ignored = ::write(2, note, sizeof note - 1);
}

extern "C" void OnFatalSignal(int signal) {
    SaveCurrentInput();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void RunOne(const Input& input) {
    g_current = input;
    LLVMFuzzerTestOneInput(g_current.data(), g_current.size());
}

std::vector<Input> LoadCorpus(const char* folder) {
    std::vector<std::filesystem::path> paths;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file()) paths.push_back(it->path());
    }
    std::sort(paths.begin(), paths.end()); // directory order differs between machines
    std::vector<Input> corpus;
    for (const auto& path : paths) {
        std::ifstream in(path, std::ios::binary);
        corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return corpus;
}

class Mutator {
public:
    Mutator(const std::vector<Input>& corpus, size_t maxSize) : m_corpus(corpus), m_maxSize(maxSize) {}

    Input Mutate(Input data) {
        int count = 1 + static_cast<int>(Below(8));
        for (int i = 0; i < count; ++i)
            MutateOnce(data);
        if (data.size() > m_maxSize) data.resize(m_maxSize);
        return data;
    }

    // std::uniform_int_distribution differs between standard libraries; a plain modulo does not.
    size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(m_random() % n); }

private:
    void MutateOnce(Input& data) {
        static constexpr std::uint8_t kInteresting[] = {0x00, 0xFF, 0x7F, 0x80};
        switch (Below(7)) {
        case 0: // flip a bit
            if (!data.empty()) data[Below(data.size())] ^= static_cast<std::uint8_t>(1u << Below(8));
            break;
        case 1: // an interesting byte
            if (!data.empty()) data[Below(data.size())] = kInteresting[Below(std::size(kInteresting))];
            break;
        case 2: { // insert random bytes
            size_t at = Below(data.size() + 1);
            size_t length = 1 + Below(16);
            Input bytes(length);
            for (auto& b : bytes)
                b = static_cast<std::uint8_t>(Below(256));
            data.insert(data.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin(), bytes.end());
            break;
        }
        case 3: { // delete a chunk
            if (data.empty()) break;
            size_t at = Below(data.size());
            size_t length = 1 + Below(std::min<size_t>(data.size() - at, 32));
            auto first = data.begin() + static_cast<std::ptrdiff_t>(at);
            data.erase(first, first + static_cast<std::ptrdiff_t>(length));
            break;
        }
        case 4: { // duplicate a chunk somewhere else
            if (data.empty()) break;
            size_t from = Below(data.size());
            size_t length = 1 + Below(std::min<size_t>(data.size() - from, 64));
            Input chunk(data.begin() + static_cast<std::ptrdiff_t>(from),
                        data.begin() + static_cast<std::ptrdiff_t>(from + length));
            size_t at = Below(data.size() + 1);
            data.insert(data.begin() + static_cast<std::ptrdiff_t>(at), chunk.begin(), chunk.end());
            break;
        }
        case 5: // truncate
            data.resize(Below(data.size() + 1));
            break;
        default: { // splice with another corpus entry
            const Input& other = m_corpus[Below(m_corpus.size())];
            size_t keep = Below(data.size() + 1);
            size_t from = Below(other.size() + 1);
            data.resize(keep);
            data.insert(data.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
            break;
        }
        }
    }

    const std::vector<Input>& m_corpus;
    size_t m_maxSize;
    std::mt19937_64 m_random{0x7A3121};
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER ITERATIONS\n", argv[0]);
        return 2;
    }
    const unsigned long iterations = std::strtoul(argv[2], nullptr, 10);
    // In the folder the run starts in: a target may enter a scratch folder of its own.
    g_crashPath =
        (std::filesystem::current_path() / (std::filesystem::path(argv[0]).filename().string() + "-crash.bin"))
            .string();
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, OnFatalSignal);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(SaveCurrentInput);

    std::vector<Input> corpus = LoadCorpus(argv[1]);
    const size_t corpusSize = corpus.size();
    if (corpus.empty()) {
        std::mt19937_64 random(1);
        Input noise(64);
        for (auto& b : noise)
            b = static_cast<std::uint8_t>(random());
        corpus = {Input{}, Input{0}, Input(16, 0xFF), noise};
    }
    size_t largest = 0;
    for (const Input& input : corpus)
        largest = std::max(largest, input.size());

    unsigned long runs = 0;
    for (const Input& input : corpus) {
        RunOne(input);
        ++runs;
    }
    Mutator mutator(corpus, std::max<size_t>(4096, 2 * largest));
    for (unsigned long i = 0; i < iterations; ++i) {
        RunOne(mutator.Mutate(corpus[mutator.Below(corpus.size())]));
        ++runs;
    }
    std::printf("fuzz: %lu runs, corpus %zu\n", runs, corpusSize);
    return 0;
}
