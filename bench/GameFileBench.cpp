// Saving and loading a whole game of full size (185 bases, 600 ships, 150 forces, a long history),
// against writing and reading the same number of bytes in 4-byte items through a plain buffered
// stdio file of the same buffer size, in the same run and the same folder. The files lie in memory
// (/dev/shm) where the system offers it, so the disk does not decide the figures.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "document/FileMagic.h"
#include "document/GameFile.h"
#include "document/TamrelDoc.h"
#include "model/ShipNameArray.h"
#include "platform/Archive.h"
#include "platform/File.h"
#include "tests/document/GameFileWorld.h"

namespace {

// The archive in BM_WriteGameArchive, the plain stdio streams and the bare blocks all take this
// one size, so their figures differ by the work done per item and not by the size of the buffer.
constexpr int kBufferSize = 4096;

constexpr GameWorldSize kFullGame{.bases = 185,
                                  .usMainlandBases = 20,
                                  .airTypes = 120,
                                  .corpsTypes = 60,
                                  .classes = 150,
                                  .ships = 600,
                                  .fleets = 100,
                                  .subForces = 50,
                                  .history = 2000,
                                  .poolNames = 1240};

// Owns a fresh directory for the length of the run: the constructor takes the first base where one
// can be made, and the destructor deletes it with everything the benchmarks wrote there.
class BenchFolder {
public:
    BenchFolder() {
        for (const char* base : {"/dev/shm", "/tmp"}) {
            std::string pattern = std::string(base) + "/tamrel-bench-XXXXXX";
            // mkdtemp replaces the six X in place, so after success pattern itself holds the real
            // name; a failure moves on to the next base.
            if (::mkdtemp(pattern.data())) {
                m_path = pattern;
                return;
            }
        }
    }
    ~BenchFolder() {
        // The overload taking an error code reports a failure through it, so a failed removal
        // throws nothing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    std::string operator/(const char* name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// One full game, its save file and its size, made once for every benchmark of the run.
struct FullGame {
    // The order matters: the world is built before it is saved, and the size is read from the
    // finished file. file_size throws when the file is not there, so a save that left none stops
    // the run here.
    FullGame() {
        GetShipNamePool().m_bOwnsElements = 1;
        BuildGameWorld(doc, GetShipNamePool(), kFullGame);
        path = folder / "kvr0.save";
        SaveGameFile(doc, path.c_str());
        bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
    }

    // Declared first and so destroyed last, after the document.
    BenchFolder folder;
    CTamrelDoc doc;
    std::string path;
    std::int64_t bytes = 0;
};

// Built on the first call, which each benchmark makes ahead of its timing loop, so making the game
// is not in any figure. Later calls, also the library's repeated runs of one benchmark, get the
// same game.
FullGame& Game() {
    static FullGame game;
    return game;
}

void BM_WriteGameArchive(benchmark::State& state) {
    FullGame& game = Game();
    const std::string path = game.folder / "write.save";
    for (auto _ : state) {
        CFile file;
        file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store, kBufferSize);
        WriteMagic(ar, kSaveFileMagic);
        WriteGameArchive(game.doc, ar);
        // The archive is closed while its file is still open, so what is left in its buffer can
        // still be written.
        ar.Close();
        file.Close();
    }
    state.SetBytesProcessed(state.iterations() * game.bytes);
}

void BM_LoadGameFile(benchmark::State& state) {
    FullGame& game = Game();
    // One document serves all iterations, so making and destroying it is not timed; from the
    // second iteration on, each load goes into a document that has already been loaded.
    CTamrelDoc doc;
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadGameFile(doc, game.path.c_str()));
    state.SetBytesProcessed(state.iterations() * game.bytes);
}

// The whole save as the slot screen runs it: scratch file, sync to the disk, rename.
void BM_SaveGameFile(benchmark::State& state) {
    FullGame& game = Game();
    // A name of its own, so the file at game.path, which the read benchmarks use, stays as it was.
    const std::string path = game.folder / "kvr1.save";
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveGameFile(game.doc, path.c_str()));
    state.SetBytesProcessed(state.iterations() * game.bytes);
    state.counters["file_bytes"] = static_cast<double>(game.bytes);
}

void BM_PlainWrite(benchmark::State& state) {
    FullGame& game = Game();
    const std::string path = game.folder / "plain.bin";
    std::vector<char> buffer(kBufferSize);
    // Whole items only: a file of 1003 bytes gives 250 items, 1000 bytes, and the up to 3 bytes
    // left over are still counted in the rate below.
    const std::int64_t items = game.bytes / 4;
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        // setvbuf has to come after the open and before the first transfer, and the buffer has to
        // outlive fclose, which flushes it.
        std::setvbuf(file, buffer.data(), _IOFBF, buffer.size());
        for (std::int32_t i = 0; i < items; ++i)
            std::fwrite(&i, sizeof i, 1, file);
        std::fclose(file);
    }
    state.SetBytesProcessed(state.iterations() * game.bytes);
}

void BM_PlainRead(benchmark::State& state) {
    FullGame& game = Game();
    std::vector<char> buffer(kBufferSize);
    const std::int64_t items = game.bytes / 4;
    for (auto _ : state) {
        std::FILE* file = std::fopen(game.path.c_str(), "rb");
        std::setvbuf(file, buffer.data(), _IOFBF, buffer.size());
        std::int32_t value = 0;
        std::int64_t sum = 0;
        for (std::int64_t i = 0; i < items; ++i) {
            if (std::fread(&value, sizeof value, 1, file) != 1) break;
            sum += value;
        }
        // Using the sum keeps the compiler from dropping the reads' results.
        benchmark::DoNotOptimize(sum);
        std::fclose(file);
    }
    state.SetBytesProcessed(state.iterations() * game.bytes);
}

// The bare cost of moving the bytes: the same file in whole buffers.
void BM_BlockWrite(benchmark::State& state) {
    FullGame& game = Game();
    const std::string path = game.folder / "block.bin";
    const std::vector<char> block(kBufferSize, 'x');
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        // The last block is cut to what is left: 10000 bytes go out as 4096, 4096 and 1808.
        for (std::int64_t done = 0; done < game.bytes; done += kBufferSize)
            std::fwrite(block.data(), 1, static_cast<size_t>(std::min<std::int64_t>(kBufferSize, game.bytes - done)),
                        file);
        std::fclose(file);
    }
    state.SetBytesProcessed(state.iterations() * game.bytes);
}

void BM_BlockRead(benchmark::State& state) {
    FullGame& game = Game();
    std::vector<char> block(kBufferSize);
    for (auto _ : state) {
        std::FILE* file = std::fopen(game.path.c_str(), "rb");
        // A short read ends the loop: 10000 bytes end it at the third read, with 1808, while 8192
        // bytes need a third read that returns 0.
        while (std::fread(block.data(), 1, block.size(), file) == block.size()) {}
        benchmark::DoNotOptimize(block.data());
        std::fclose(file);
    }
    state.SetBytesProcessed(state.iterations() * game.bytes);
}

// Registered from the barest work to the fullest, writes first and then reads, so neighbouring
// rows of the report show what each layer adds.
BENCHMARK(BM_BlockWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteGameArchive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveGameFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGameFile)->Unit(benchmark::kMillisecond);

} // namespace
