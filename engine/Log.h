#pragma once
#include "engine/Subscription.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// Every log line goes to all sinks; tests add a sink to assert exact lines.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // The sink hears every line until the subscription is dropped.
    static Subscription AddSink(Sink sink);
    // The console sink prints warnings and errors to stderr, info to stdout.
    static void SetConsoleEnabled(bool enabled);
    static void SetMinimumConsoleLevel(LogLevel level);
};

// Collects lines while alive; for tests and for callers that need to inspect what was logged.
class LogCapture {
public:
    struct Line {
        LogLevel Level;
        std::string Text;
    };
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    Subscription _sink;
};

} // namespace engine
