#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace shell {

// The desktop shell's own flags (the game itself reads no command line).
struct ShellOptions {
    int Width { 1280 };
    int Height { 720 };
    bool Fullscreen { false };
    bool Headless { false };
    std::optional<int> Frames; // quit after this many frames
    std::filesystem::path Screenshot; // saved after the last frame
    std::filesystem::path DataDir;
    std::optional<uint32_t> Seed;
    bool Help { false };
};

struct ParsedCommandLine {
    ShellOptions Options;
    std::string Error; // empty when the line was understood
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
const char* ShellUsage();

} // namespace shell
