/*
 * Lets C# tests run the protoc command on army.proto with their own bytes as its input and get
 * back what it writes.
 */
#include "base/File.h"
#include "base/Format.h"
#include "scripts/support/ScriptTest.h"

#include <cstdlib>

namespace Zeph::Testing {
namespace {

Bytes RunProtoc(const String& option, ByteSpan input)
{
    const TempDir folder;
    const String command = Format("protoc {0} -I '{1}/tests/scripts/data' army.proto < '{2}' > '{3}'", option,
        SourceDir(), folder.Write("input", std::string(AsText(input))), folder / "output");
    // A failed run throws before the output is read, so a partial result never reaches the test.
    if (std::system(command.ToUtf8().c_str()) != 0)
        throw Error("This has failed: " + command);
    return File::ReadAllBytes(folder / "output");
}

const bool registered = AddScriptBindings([](Engine::Registry& registry) {
    registry.Static("Protoc").Method("Run", RunProtoc, {"option", "input"});
});

} // namespace
} // namespace Zeph::Testing
