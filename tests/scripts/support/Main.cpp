/*
 * Runs each C# test method as two GoogleTest tests, one per loader mode, or writes the API file
 * when called with --write-api. Main includes the bindings, finds the tests by reading the C#
 * sources, and only then runs them.
 */
#include "apigen/ApiWriter.h"
#include "base/File.h"
#include "scripts/support/ScriptTest.h"

#include <filesystem>

namespace Zeph::Testing {
namespace {

class CSharpTest final : public ScriptTest {
public:
    CSharpTest(String className, String method, CodeLoaderType mode)
        : _className(std::move(className)), _method(std::move(method)), _mode(mode)
    {
    }

    void TestBody() override
    {
        try {
            // The temporary loader lives until the end of this statement, and so for the whole
            // call.
            Load(_mode)->InvokeStaticMethod(_className, _method);
        } catch (const Error& error) {
            FAIL() << error.ToString();
        }
    }

private:
    String _className;
    String _method;
    CodeLoaderType _mode;
};

void Register(const std::filesystem::path& file, const String& method, CodeLoaderType mode, const char* modeName)
{
    // The file's stem serves as suite name and as C# class name: Foo in X.cs becomes
    // X.Foo_Interpreted and X.Foo_Reflection.
    const std::string className = file.stem();
    testing::RegisterTest(className.c_str(), (method.ToUtf8() + modeName).c_str(), nullptr, nullptr, file.c_str(), 1,
        [=]() -> ScriptTest* { return new CSharpTest(className, method, mode); });
}

/// Reads the sources rather than the assembly: the first script that runs fixes the mode of the whole process.
void RegisterCSharpTests()
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceDir() + "/tests/scripts")) {
        if (entry.path().extension() != ".cs")
            continue;
        const std::vector<String> pieces = File::ReadAllText(entry.path().string()).Split("[Test]");
        // Piece 0 is the text before the first marker, so a file without one registers nothing.
        for (size_t i = 1; i < pieces.size(); ++i) {
            // Takes the last word before the first parenthesis: " public static void Foo()" gives
            // Foo. Nothing with a parenthesis may stand between the marker and the name.
            const String method = pieces[i].Split('(').front().Split(' ').back();
            Register(entry.path(), method, CodeLoaderType::Interpreted, "_Interpreted");
            Register(entry.path(), method, CodeLoaderType::Reflection, "_Reflection");
        }
    }
}

} // namespace
} // namespace Zeph::Testing

int main(int argc, char** argv)
{
    using namespace Zeph;
    if (argc == 3 && std::string_view(argv[1]) == "--write-api")
        return Interop::WriteApiFile(Testing::RegisterTestBindings, argv[2]);

    Engine::Registry::Global().Include(Testing::RegisterTestBindings);
    testing::InitGoogleMock(&argc, argv);
    Testing::RegisterCSharpTests();
    return RUN_ALL_TESTS();
}
