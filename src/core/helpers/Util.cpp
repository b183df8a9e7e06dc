/*
 * Computes MD5 digests of bytes, files and texts, all through the GetMD5 that takes a span, and
 * clears the children of a transform.
 */
#include "core/helpers/Util.h"

#include "base/Crypto.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/Hex.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace Zeph::Util {
namespace {

[[noreturn]] void ThrowFailure(const String& reason)
{
    throw Error("GetMD5() fail, error:" + reason);
}

Bytes ReadForDigest(const String& file)
{
    try {
        return File::ReadAllBytes(file);
    } catch (const Error& error) {
        // Rethrown so that a file that cannot be read fails with the same prefix as a bad range.
        ThrowFailure(error.Message());
    }
}

} // namespace

Bytes GetMD5(ByteSpan data, int offset, int len)
{
    // `offset` is checked first, and `len` is compared with what remains instead of being added to
    // it, which could overflow. An offset equal to the size is valid and digests no bytes.
    if (offset < 0 || offset > std::ssize(data) || len > std::ssize(data) - offset)
        ThrowFailure("Offset and length were out of bounds for the array.");
    return Crypto::Md5(data.subspan(offset, len > 0 ? len : std::dynamic_extent));
}

Bytes GetMD5(const String& file, int offset)
{
    return GetMD5(ReadForDigest(file), offset);
}

String GetMD5Str(ByteSpan data, int offset)
{
    return MD5ToString(GetMD5(data, offset));
}

String GetMD5Str(const String& file, int offset)
{
    return MD5ToString(GetMD5(file, offset));
}

String MD5ToString(ByteSpan md5)
{
    return Hex::Encode(md5);
}

String EncryptWithMD5(const String& source)
{
    return GetMD5Str(ToUtf8Bytes(source));
}

void ClearChild(const Engine::Ref<Engine::Transform>& go)
{
    // Runs backwards so that a child that goes away does not shift those still to come. A null
    // transform starts at -1 and skips the loop.
    for (int i = go ? go->ChildCount() - 1 : -1; i >= 0; --i)
        Engine::Destroy(go->GetChild(i)->GetSceneObject());
}

} // namespace Zeph::Util
