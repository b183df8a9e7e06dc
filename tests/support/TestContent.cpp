/*
 * Keeps a test's source files, packed output and writable data as siblings in one temporary
 * folder, and runs the packer on them through the shell.
 */
#include "support/TestContent.h"

#include "base/Directory.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/Format.h"
#include "engine/host/Application.h"

#include <cstdlib>

namespace Zeph::Testing {

std::string PackedContentDir()
{
    return BuildDir() + "/readonly";
}

TestContent::TestContent()
{
    Directory::Create(_folder / "content");
    Directory::Create(WritableDir());
    Engine::Application::SetReadOnlyPath(ReadOnlyDir());
    Engine::Application::SetWritablePath(WritableDir());
}

void TestContent::Remove(const std::string& path) const
{
    File::Delete(_folder / "content/" + path);
}

void TestContent::PackInto(const std::string& directory, const std::string& arguments) const
{
    // The extra arguments go in unquoted, so callers quote paths themselves. The tool's error
    // output lands in a file, whose text becomes the exception's message.
    const String command = Format("'{0}/bin/zeph-pack' -o '{1}' {2} '{3}' 2>'{4}'", BuildDir(), directory, arguments,
        _folder / "content", _folder / "errors");
    if (std::system(command.ToUtf8().c_str()) != 0)
        throw Error(File::ReadAllText(_folder / "errors"));
}

} // namespace Zeph::Testing
