// Bundles as they arrive in a patch: the archive around the files, and each file through its importer. An input whose
// first byte is odd is an archive as it stands; otherwise it lists files, each a byte of name length, the name, a
// byte of content length and the content, which are stored in an archive, so that the files' names and the lookups by
// name are tried too and not only the archive's own structure.

#include "BundleFile.h"

namespace {

std::vector<std::pair<std::string, std::string>> Files(const uint8_t* data, size_t size)
{
    std::vector<std::pair<std::string, std::string>> files;
    const auto take = [&](size_t& at) {
        const size_t length = at < size ? std::min<size_t>(data[at], size - at - 1) : 0;
        std::string text(reinterpret_cast<const char*>(data) + std::min(at + 1, size), length);
        at += length + 1;
        return text;
    };
    for (size_t at = 0; at < size;) {
        std::string name = take(at);
        files.emplace_back(std::move(name), take(at));
    }
    return files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Zeph;
    if (size == 0)
        return 0;
    const std::string bundle = data[0] % 2 == 1 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1)
                                                : Fuzz::StoredZip(Files(data + 1, size - 1));
    Fuzz::ImportAll(bundle, [](const auto&) {});
    return 0;
}
