#include "base/Json.h"

#include "base/Error.h"
#include "base/File.h"
#include "base/Format.h"

namespace Zeph {
namespace {

void CheckDepth(std::string_view text)
{
    int depth = 0;
    bool inText = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char byte = text[i];
        if (byte == '"')
            inText = !inText;
        else if (inText)
            i += byte == '\\' ? 1 : 0;
        else if (byte == ']' || byte == '}')
            --depth;
        else if ((byte == '[' || byte == '{') && ++depth > MaxJsonDepth)
            throw FormatError(Format("Invalid JSON: nested deeper than {0} levels", MaxJsonDepth));
    }
}

} // namespace

Json ParseJson(std::string_view utf8)
{
    CheckDepth(utf8);
    try {
        return Json::parse(utf8);
    } catch (const Json::exception& exception) {
        // Left out: the library's error id, and its quotation of the input, which may hold a secret.
        std::string_view reason = exception.what();
        reason.remove_prefix(reason.find("] ") + 2);
        throw FormatError(String("Invalid JSON: ") + reason.substr(0, reason.find("; last read")));
    }
}

Json ReadJsonFile(const String& path)
{
    try {
        return ParseJson(AsText(File::ReadAllBytes(path)));
    } catch (const FormatError& error) {
        throw FormatError(path + ": " + error.Message());
    }
}

String ToJsonText(const Json& json, int indent)
{
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace Zeph

void nlohmann::adl_serializer<Zeph::String>::to_json(Zeph::Json& json, const Zeph::String& text)
{
    json = text.ToUtf8();
}

void nlohmann::adl_serializer<Zeph::String>::from_json(const Zeph::Json& json, Zeph::String& text)
{
    if (!json.is_string())
        throw Zeph::FormatError(Zeph::String("Expected a JSON string, found ") + json.type_name());
    text = json.get_ref<const std::string&>();
}
