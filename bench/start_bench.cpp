// Start to first content: the game (start_game) against an empty SDL program (start_empty), launched
// in turn within each iteration so that both see the same machine, headless (dummy video and audio).
// Each time runs from the launch to the program's "ready" line, after its first frame is presented.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::filesystem::path sHere;

// Seconds until the program says "ready"; none when it fails. `output`, when given, gets all it wrote.
std::optional<double> TimeToReady(const std::filesystem::path& program, const std::vector<std::string>& args, std::string* output = nullptr)
{
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> all { program.string() };
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::optional<double> seconds;
    if (rc == 0) {
        std::string seen;
        char buffer[64];
        ssize_t n = 0;
        while (seen.find("ready") == std::string::npos && (n = read(out[0], buffer, sizeof buffer)) > 0)
            seen.append(buffer, static_cast<size_t>(n));
        if (seen.find("ready") != std::string::npos)
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        while (output && (n = read(out[0], buffer, sizeof buffer)) > 0)
            seen.append(buffer, static_cast<size_t>(n));
        if (output)
            *output = seen;
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            seconds.reset();
    }
    close(out[0]);
    return seconds;
}

// The game program against the empty one, each started in turn; `program` is start_game (first content)
// or start_menu (first frame in which the main menu takes taps).
void CompareStarts(benchmark::State& state, const char* program)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto data = std::filesystem::temp_directory_path() / "tandeo-start-bench";
    std::filesystem::remove_all(data);
    // Started once before timing, so that each timed start is an ordinary one rather than the first.
    if (!TimeToReady(sHere / program, { data.string() }))
        state.SkipWithError("the game did not start");
    double empty = 0, game = 0;
    for (auto _ : state) {
        auto e = TimeToReady(sHere / "start_empty", {});
        auto g = TimeToReady(sHere / program, { data.string() });
        if (!e || !g) {
            state.SkipWithError("a program did not start");
            break;
        }
        empty += *e;
        game += *g;
        state.SetIterationTime(*g);
    }
    std::filesystem::remove_all(data);
    auto n = static_cast<double>(state.iterations());
    state.counters["empty_ms"] = empty / n * 1000.0;
    state.counters["game_ms"] = game / n * 1000.0;
    state.counters["ratio"] = empty > 0 ? game / empty : 0;
}

void BM_StartToFirstContent(benchmark::State& state) { CompareStarts(state, "start_game"); }
BENCHMARK(BM_StartToFirstContent)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_StartToInteractiveMainMenu(benchmark::State& state) { CompareStarts(state, "start_menu"); }
BENCHMARK(BM_StartToInteractiveMainMenu)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// Peak resident memory of a run from start through the main menu, a level of the play screen and back.
void BM_MenuPlayMenuPeakMemory(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto data = std::filesystem::temp_directory_path() / "tandeo-memory-bench";
    double peakKb = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        std::string output;
        auto seconds = TimeToReady(sHere / "start_menu", { data.string(), "round-trip" }, &output);
        const auto at = output.find("peak_kb ");
        if (!seconds || at == std::string::npos) {
            state.SkipWithError("the round trip did not finish");
            break;
        }
        peakKb = std::max(peakKb, std::stod(output.substr(at + 8)));
        state.SetIterationTime(*seconds);
    }
    std::filesystem::remove_all(data);
    state.counters["peak_mb"] = peakKb / 1024.0;
}
BENCHMARK(BM_MenuPlayMenuPeakMemory)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    sHere = std::filesystem::absolute(argv[0]).parent_path();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
