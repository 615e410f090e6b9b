/*
 * Turns the argument list into options or an error text, and holds the usage line shown beside
 * such an error. ParseCommandLine walks the arguments once, fetches a flag's value through a local
 * lambda and passes numbers to two helpers that accept a text only as a whole. The first problem
 * fills Error and ends the walk. Options set before it stay in the result, so a caller has to
 * check Error first.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace shell {

namespace {
template<class T>
bool ParseNumber(const std::string& text, T& out)
{
    // Blanks and a plus sign are refused, and a minus too when T is unsigned. For "12a" parsing
    // stops at the a: the result is false although out already holds 12.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseSize(const std::string& text, int& width, int& height)
{
    size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    // Locals keep the caller's size unchanged on failure. "800x600x2" splits at the first x, and
    // the height text "600x2" is then refused.
    int w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h) || w < 64 || h < 64 || w > 16384 || h > 16384)
        return false;
    width = w;
    height = h;
    return true;
}
} // namespace

const char* ShellUsage()
{
    return "usage: tandeo [--window WxH] [--fullscreen] [--headless] [--frames N] [--screenshot FILE.png] [--data-dir DIR] [--seed N]";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    ParsedCommandLine result;
    auto& o = result.Options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.Error = flag + " needs a value";
                return false;
            }
            // Moves the outer loop's index as well, so the value isn't read as the next flag. It
            // is taken even if it starts with dashes.
            out = args[++i];
            return true;
        };
        std::string v;
        if (flag == "--help" || flag == "-h") {
            o.Help = true;
        } else if (flag == "--fullscreen") {
            o.Fullscreen = true;
        } else if (flag == "--headless") {
            o.Headless = true;
        } else if (flag == "--window") {
            if (!value(v))
                break;
            if (!ParseSize(v, o.Width, o.Height)) {
                result.Error = "--window wants WIDTHxHEIGHT (64 to 16384 each), not \"" + v + "\"";
                break;
            }
        } else if (flag == "--frames") {
            int n = 0;
            if (!value(v))
                break;
            if (!ParseNumber(v, n) || n < 1) {
                result.Error = "--frames wants a positive whole number, not \"" + v + "\"";
                break;
            }
            o.Frames = n;
        } else if (flag == "--seed") {
            uint32_t n = 0;
            if (!value(v))
                break;
            if (!ParseNumber(v, n)) {
                result.Error = "--seed wants a whole number from 0 to 4294967295, not \"" + v + "\"";
                break;
            }
            o.Seed = n;
        } else if (flag == "--screenshot") {
            if (!value(v))
                break;
            // An empty path is how main recognises that no screenshot was asked for.
            if (v.empty()) {
                result.Error = "--screenshot wants a file name, not \"\"";
                break;
            }
            o.Screenshot = v;
        } else if (flag == "--data-dir") {
            if (!value(v))
                break;
            o.DataDir = v;
        } else {
            result.Error = "unknown flag \"" + flag + "\"";
            break;
        }
    }
    return result;
}

} // namespace shell
