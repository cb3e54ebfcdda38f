// How long the shipped pictures take to decode, which a change of scene waits for: all the atlas pages
// (WebP), and the backdrops' grounds (WebP) and masks (PNG) of the sixty levels. Each figure is the time for
// the whole set, read into memory beforehand, on one thread.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/image.h"

namespace hearthward {
namespace {

std::vector<std::string> ReadAll(const std::string& folder, std::string_view extension) {
    std::vector<std::string> files;
    for (const std::string& path : ListFiles(ProgramFolder() + "/assets/" + folder, extension))
        files.push_back(ReadFile(path).value_or(""));
    return files;
}

void DecodeAll(benchmark::State& state, const std::string& folder, std::string_view extension) {
    const std::vector<std::string> files = ReadAll(folder, extension);
    std::int64_t pixels = 0;
    for (auto _ : state) {
        for (const std::string& bytes : files) {
            std::string fault;
            const auto image = DecodeImage(bytes, fault);
            if (!image) state.SkipWithError(fault.c_str());
            pixels += image ? static_cast<std::int64_t>(image->pixels.size()) : 0;
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kIsRate);
}

void AtlasPages(benchmark::State& state) {
    DecodeAll(state, "Atlases", ".webp");
}

void Grounds(benchmark::State& state) {
    DecodeAll(state, "Backdrops", ".webp");
}

void Masks(benchmark::State& state) {
    DecodeAll(state, "Backdrops", ".png");
}

BENCHMARK(AtlasPages)->Unit(benchmark::kMillisecond);
BENCHMARK(Grounds)->Unit(benchmark::kMillisecond);
BENCHMARK(Masks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hearthward
