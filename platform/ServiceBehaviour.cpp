/*
 * Reads the settings of the desktop services from one JSON file and gives them helpers for small
 * files. Section loads a service's object, and Object, Seconds, Flag and Choice pick values out of
 * it. A missing key quietly gives the default, while a value of the wrong kind also logs a
 * warning, so a bad setting does not stop the program.
 */
#include "platform/ServiceBehaviour.h"
#include "engine/JsonUtil.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace platform {

namespace {
using nlohmann::json;

const char* const FILE_NAME = "behaviour.json";

void Warn(std::string_view path, std::string_view wanted, std::string_view fallback)
{
    engine::Log::Warning("[ServiceBehaviour] \"" + std::string(path) + "\" should be " + std::string(wanted) + "; using " + std::string(fallback));
}

// Null stands for both a missing key and a parent that is not an object. The pointer leads into
// object and lives no longer than it does.
const json* Find(const json& object, std::string_view key)
{
    if (!object.is_object())
        return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Services store their state again at each start; a file that already says the same is left as it
// is, so that start-up writes and renames nothing.
bool HoldsAlready(const std::filesystem::path& file, const std::string& text)
{
    std::error_code ec;
    // On an error file_size returns a value that says nothing about the file, hence the check of
    // ec. Comparing sizes first avoids reading a file that cannot match.
    return std::filesystem::file_size(file, ec) == text.size() && !ec && engine::Resources::ReadText(file) == text;
}

// Stream formatting keeps the warning short: 2.5 prints as 2.5, where std::to_string would give
// 2.500000.
std::string Number(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}
} // namespace

std::filesystem::path ServiceBehaviour::Folder() { return engine::Application::PersistentDataPath() / "services"; }

std::optional<std::string> ServiceBehaviour::ReadSmallFile(const std::filesystem::path& file, std::string_view who)
{
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    // A file that is not there is normal and passes without a log line; one that is too large or
    // cannot be opened is warned about.
    if (ec)
        return std::nullopt;
    if (size > MAX_FILE_BYTES) {
        engine::Log::Warning("[" + std::string(who) + "] \"" + file.string() + "\" is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes; ignored");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Warning("[" + std::string(who) + "] could not read \"" + file.string() + "\"");
        return std::nullopt;
    }
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // Cut to what was really read, in case the file shrank after its size was taken; otherwise the
    // text would end in zero bytes.
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

bool ServiceBehaviour::WriteFile(const std::filesystem::path& file, const std::string& text, std::string_view who)
{
    if (HoldsAlready(file, text))
        return true;
    std::error_code ec;
    // The error is not looked at here: if the folder is still missing, opening the temporary file
    // fails and is reported below.
    std::filesystem::create_directories(file.parent_path(), ec);
    // The text goes to a sibling file first, so a write that fails halfway leaves the old file
    // untouched. Being in the same folder also keeps the rename within one file system.
    auto temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            engine::Log::Error("[" + std::string(who) + "] could not write \"" + file.string() + "\"");
            return false;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        engine::Log::Error("[" + std::string(who) + "] could not write \"" + file.string() + "\": " + ec.message());
        return false;
    }
    return true;
}

// Reads and parses the file afresh on each call, so an edit takes effect the next time a service
// asks. The result is a copy and does not depend on the parsed document.
json ServiceBehaviour::Section(std::string_view service)
{
    const auto file = Folder() / FILE_NAME;
    auto text = ReadSmallFile(file, "ServiceBehaviour");
    if (!text) {
        engine::Log::Info("[ServiceBehaviour] Section(): no \"" + file.string() + "\", the desktop " + std::string(service) + " use their defaults");
        return json::object();
    }
    json all = engine::ParseJson(*text);
    if (all.is_discarded() || !all.is_object()) {
        engine::Log::Warning("[ServiceBehaviour] Section(): \"" + file.string() + "\" is not a JSON object, the desktop " + std::string(service) + " use their defaults");
        return json::object();
    }
    const json* section = Find(all, service);
    if (!section)
        return json::object();
    if (!section->is_object()) {
        Warn(service, "an object", "the defaults");
        return json::object();
    }
    return *section;
}

const json& ServiceBehaviour::Object(const json& object, std::string_view key, std::string_view path)
{
    // Static because a reference to it is returned. When the key is found, the reference points
    // into object instead, so the caller must keep object alive.
    static const json empty = json::object();
    const json* value = Find(object, key);
    if (!value)
        return empty;
    if (!value->is_object()) {
        Warn(path, "an object", "the defaults");
        return empty;
    }
    return *value;
}

// path only names the setting in the warning; the lookup uses key. The same holds for the other
// readers.
double ServiceBehaviour::Seconds(const json& object, std::string_view key, double fallback, std::string_view path)
{
    const json* value = Find(object, key);
    if (!value)
        return fallback;
    if (!value->is_number() || !std::isfinite(value->get<double>())) {
        Warn(path, "a number of seconds", Number(fallback));
        return fallback;
    }
    // Out-of-range numbers are pulled in without a warning: -3 gives 0, and anything above
    // MAX_SECONDS gives MAX_SECONDS. The fallback is returned as it is, without this clamp.
    return std::clamp(value->get<double>(), 0.0, MAX_SECONDS);
}

bool ServiceBehaviour::Flag(const json& object, std::string_view key, bool fallback, std::string_view path)
{
    const json* value = Find(object, key);
    if (!value)
        return fallback;
    // Just JSON true and false are accepted; 1 or "true" in quotes gives the fallback and a
    // warning.
    if (!value->is_boolean()) {
        Warn(path, "true or false", fallback ? "true" : "false");
        return fallback;
    }
    return value->get<bool>();
}

// Returns a position in choices, so their order must match what the caller makes of the index, and
// fallback must be a valid index too. The match is exact, including case: with "on" and "off",
// "off" gives 1, while "Off" warns that it should be one of "on", "off" and gives the fallback.
size_t ServiceBehaviour::Choice(const json& object, std::string_view key, const std::vector<std::string_view>& choices, size_t fallback, std::string_view path)
{
    const json* value = Find(object, key);
    if (!value)
        return fallback;
    if (value->is_string()) {
        auto it = std::find(choices.begin(), choices.end(), value->get<std::string>());
        if (it != choices.end())
            return static_cast<size_t>(it - choices.begin());
    }
    std::string wanted = "one of";
    for (size_t i = 0; i < choices.size(); ++i)
        wanted += (i ? ", \"" : " \"") + std::string(choices[i]) + "\"";
    Warn(path, wanted, "\"" + std::string(choices[fallback]) + "\"");
    return fallback;
}

} // namespace platform
