/*
 * Makes the JSON value, the JSON reader and the functions that read and write script objects known
 * to script code under `Zeph.Data`. The four forms of Read differ only in where the JSON comes
 * from, which is a text, a JsonReader, a script-side text reader or a parsed value, and all of
 * them end in ReadScriptObject. The same four are also entered in a domain's redirection tables
 * under one name.
 */
#include "scripthost/json/Bindings.h"

#include "engine/reflect/Registry.h"
#include "scripthost/ScriptMethod.h"
#include "scripthost/ScriptObject.h"
#include "scripthost/json/JsonObjects.h"
#include "scripthost/json/JsonReader.h"

namespace Zeph {
namespace {

Any ReadText(const Any& type, const std::string& text)
{
    return ReadScriptObject(type, *JsonValue::Parse(text));
}

Any ReadNext(const Any& type, JsonReader& reader)
{
    // The reader has moved past the value before the conversion starts, so a value that does not
    // fit `type` is consumed all the same.
    return ReadScriptObject(type, *reader.Read());
}

Any ReadTextReader(const Any& type, const Any& textReader)
{
    const ScriptObject& source = ScriptObject::From(textReader);
    // ReadToEnd drains the script's reader, but only the first value is converted: `1 2` gives 1,
    // and the 2 is gone.
    JsonReader reader(source.FindMethod("ReadToEnd", 0)->Invoke(&source).ToString().ToUtf8());
    return ReadNext(type, reader);
}

} // namespace

void RegisterJsonBindings(Engine::Registry& registry)
{
    registry.Enum<JsonKind>("Zeph.Data.JsonKind")
        .Value("Null", JsonKind::Null)
        .Value("Boolean", JsonKind::Boolean)
        .Value("Number", JsonKind::Number)
        .Value("String", JsonKind::String)
        .Value("Array", JsonKind::Array)
        .Value("Object", JsonKind::Object);

    registry.Class<JsonValue>("Zeph.Data.JsonValue")
        .AllAnyThread()
        .StaticMethod("Parse", &JsonValue::Parse, {"text"})
        .Property("Kind", &JsonValue::Kind)
        .Property("Count", &JsonValue::Count)
        .Property("Keys", &JsonValue::Keys)
        .Indexer(&JsonValue::Member, nullptr, {"key"})
        .Indexer(&JsonValue::Item, nullptr, {"index"})
        .Method("ContainsKey", &JsonValue::ContainsKey, {"key"})
        .Method("ToJson", &JsonValue::ToJson)
        .Method("ToString", &JsonValue::ToString);

    registry.Class<JsonReader>("Zeph.Data.JsonReader")
        .AllAnyThread()
        .Constructor<std::string>({"text"})
        .Property("IsAtEnd", &JsonReader::IsAtEnd)
        .Method("Read", &JsonReader::Read);

    registry.Static("Zeph.Data.Json")
        .AllAnyThread()
        .Method("Write", WriteScriptObject, {"value"})
        .Method("Read", ReadText, {"type", "text"})
        .Internal()
        .Method("Read", ReadNext, {"type", "reader"})
        .Internal()
        .Method("Read", ReadTextReader, {"type", "textReader"})
        .Internal()
        .Method("Read", ReadScriptObject, {"type", "value"})
        .Internal();
}

void RegisterJsonRedirections(DomainTables& tables)
{
    using Engine::MakeCallable;
    // MakeCallable gives the four signatures one type, so a single loop can enter them. A new form
    // of Read has to be added both here and to the registration above.
    for (const Engine::Callable& read :
        {MakeCallable(ReadText), MakeCallable(ReadNext), MakeCallable(ReadTextReader), MakeCallable(ReadScriptObject)})
        tables.RegisterRedirection("Zeph.Data.Json.Read", read);
}

} // namespace Zeph
