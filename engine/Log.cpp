/*
 * Sends each log line to the console, if its settings allow, and then to the registered sinks. One
 * mutex-guarded state holds both; a write copies what it needs under the lock and does its output
 * after releasing it.
 */
#include "engine/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {

namespace {
struct LogState {
    std::mutex Mutex;
    std::map<int, Log::Sink> Sinks;
    int NextId { 1 };
    bool Console { true };
    LogLevel MinConsole { LogLevel::Info };
};

LogState& State()
{
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level)
{
    switch (level) {
    case LogLevel::Error: return "[error] ";
    case LogLevel::Warning: return "[warning] ";
    default: return "";
    }
}
} // namespace

void Log::Write(LogLevel level, std::string_view message)
{
    auto& s = State();
    std::string text(message);
    std::vector<Sink> sinks;
    bool console;
    LogLevel minConsole;
    {
        // Sinks are copied so that they run unlocked: one that itself logs or adds a sink would
        // otherwise lock this non-recursive mutex twice.
        std::lock_guard lock(s.Mutex);
        for (auto& [id, sink] : s.Sinks)
            sinks.push_back(sink);
        console = s.Console;
        minConsole = s.MinConsole;
    }
    // The minimum filters only the console: set to Warning, it hides an Info line there, but sinks
    // still hear it.
    if (console && level >= minConsole) {
        FILE* out = level == LogLevel::Info ? stdout : stderr;
        std::fprintf(out, "%s%s\n", Prefix(level), text.c_str());
        std::fflush(out);
    }
    for (auto& sink : sinks)
        sink(level, text);
}

Subscription Log::AddSink(Sink sink)
{
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    int id = s.NextId++;
    s.Sinks[id] = std::move(sink);
    return Subscription([id] {
        auto& state = State();
        std::lock_guard unsubscribe(state.Mutex);
        state.Sinks.erase(id);
    });
}

void Log::SetConsoleEnabled(bool enabled)
{
    std::lock_guard lock(State().Mutex);
    State().Console = enabled;
}

void Log::SetMinimumConsoleLevel(LogLevel level)
{
    std::lock_guard lock(State().Mutex);
    State().MinConsole = level;
}

// _sink is declared after _lines and so destroyed first: the subscription is dropped while the
// vector its callback fills still exists.
LogCapture::LogCapture() : _sink(Log::AddSink([this](LogLevel level, const std::string& text) { _lines.push_back({ level, text }); })) {}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts matching lines, not occurrences: a line "aa" searched for "a" adds one.
int LogCapture::Count(std::string_view text) const
{
    int n = 0;
    for (auto& line : _lines)
        if (line.Text.find(text) != std::string::npos)
            ++n;
    return n;
}

} // namespace engine
