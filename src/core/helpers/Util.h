#pragma once

#include "base/Bytes.h"
#include "engine/object/Ref.h"

namespace Zeph::Engine {
class Transform;
}

/// MD5 digests, for any thread, and one operation on transforms. A digest that fails throws an error that begins
/// "GetMD5() fail, error:".
namespace Zeph::Util {

/// A `len` of 0 or less means up to the end.
Bytes GetMD5(ByteSpan data, int offset = 0, int len = 0);
Bytes GetMD5(const String& file, int offset = 0);

/// The texts are 32 hexadecimal digits in lower case.
String GetMD5Str(ByteSpan data, int offset = 0);
String GetMD5Str(const String& file, int offset = 0);
String MD5ToString(ByteSpan md5);
/// The digest of the UTF-8 bytes.
String EncryptWithMD5(const String& source);

/// Destroys the scene object of every child; does nothing for a missing transform.
void ClearChild(const Engine::Ref<Engine::Transform>& go);

} // namespace Zeph::Util
