/*
 * Parses JSON text with a limit on nesting and reports failure through the return value. ParseJson
 * runs the library's event parser into DepthLimitedBuilder, which counts open objects and arrays
 * and passes the events on to the library's own tree builder.
 */
#include "engine/JsonUtil.h"

#include "engine/Log.h"

namespace engine {

using nlohmann::json;

namespace {

// The library's own tree builder, stopped as soon as the nesting passes the limit.
class DepthLimitedBuilder {
public:
    // The false turns off exceptions in the library's builder; errors come back as a false return
    // instead.
    DepthLimitedBuilder(json& root, int maxDepth) : _builder(root, false), _maxDepth(maxDepth) { }

    bool null() { return _builder.null(); }
    bool boolean(bool v) { return _builder.boolean(v); }
    bool number_integer(json::number_integer_t v) { return _builder.number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return _builder.number_unsigned(v); }
    bool number_float(json::number_float_t v, const json::string_t& s) { return _builder.number_float(v, s); }
    bool string(json::string_t& v) { return _builder.string(v); }
    bool binary(json::binary_t& v) { return _builder.binary(v); }
    // Enter runs first and short-circuits, so a container beyond the limit is not added to the
    // tree.
    bool start_object(std::size_t n) { return Enter() && _builder.start_object(n); }
    bool key(json::string_t& v) { return _builder.key(v); }
    bool end_object()
    {
        --_depth;
        return _builder.end_object();
    }
    bool start_array(std::size_t n) { return Enter() && _builder.start_array(n); }
    bool end_array()
    {
        --_depth;
        return _builder.end_array();
    }
    template<class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e)
    {
        Error = e.what();
        return false;
    }

    std::string Error;

private:
    bool Enter()
    {
        // With a limit of 2, "[[1]]" passes and the third bracket of "[[[1]]]" stops the parse.
        // Siblings do not add up, because closing a container lowers the count.
        if (++_depth <= _maxDepth)
            return true;
        Error = "nested deeper than " + std::to_string(_maxDepth) + " levels";
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<json> _builder;
    int _maxDepth;
    int _depth { 0 };
};

} // namespace

json ParseJson(std::string_view text, std::string* error, int maxDepth)
{
    json root;
    DepthLimitedBuilder builder(root, maxDepth);
    // The last two arguments refuse trailing text after the value and refuse comments.
    if (!json::sax_parse(text, &builder, json::input_format_t::json, true, false)) {
        if (error)
            *error = builder.Error.empty() ? "not JSON" : builder.Error;
        // The partly built root is not returned, so a caller cannot take it for a whole document.
        return json(json::value_t::discarded);
    }
    return root;
}

void LogNumberOutOfRange(const std::string& where, const json& value)
{
    Log::Warning(where + ": the number " + value.dump() + " is out of range and was ignored");
}

} // namespace engine
