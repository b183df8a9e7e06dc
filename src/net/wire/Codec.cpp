#include "net/wire/Codec.h"

#include "base/Base64.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/Settings.h"
#include "base/Slice.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace Zeph::Codec {
namespace {

constexpr int KeyLength = 7;

std::mutex mutex;
std::map<int, String> uidKeys;
std::map<int, String> versions;

String KeySetting(const String& name, int length)
{
    String key = Settings::Get(name);
    if (key.Length() != length)
        throw InvalidOperationError(Format("The setting \"{0}\" must have {1} characters.", name, length));
    return key;
}

int PlaceInUidKey(const String& version)
{
    const std::vector<String> parts = version.Split('.');
    if (parts.size() < 3)
        throw FormatError("The version \"" + version + "\" does not have three parts.");
    return ParseInt(parts[1]) % 4 * 4 + ParseInt(parts[0]) % 2 * 16 + ParseInt(parts[2]) % 4;
}

void XorInPlace(StringView key, std::span<uint8_t> bytes)
{
    if (key.empty())
        throw ArgumentError("The key is empty.");

    // Many whole repetitions side by side let the compiler take a vector of bytes at a time.
    constexpr size_t PadSize = KeyLength * 128;
    if (bytes.size() > PadSize && PadSize % key.size() == 0) {
        uint8_t pad[PadSize];
        for (size_t start = 0; start < PadSize; start += key.size())
            std::copy(key.begin(), key.end(), pad + start);
        for (; bytes.size() >= PadSize; bytes = bytes.subspan(PadSize)) {
            for (size_t i = 0; i < PadSize; ++i)
                bytes[i] ^= pad[i];
        }
    }
    size_t place = 0;
    for (uint8_t& byte : bytes) {
        byte ^= static_cast<uint8_t>(key[place]);
        place = place + 1 < key.size() ? place + 1 : 0;
    }
}

Bytes Xor(StringView key, ByteSpan data)
{
    Bytes result(data.begin(), data.end());
    XorInPlace(key, result);
    return result;
}

} // namespace

void SetUidKey(int socketIndex, const String& uidKey)
{
    const std::scoped_lock lock(mutex);
    uidKeys[socketIndex] = uidKey;
}

void RemoveUidKey(int socketIndex)
{
    const std::scoped_lock lock(mutex);
    uidKeys.erase(socketIndex);
}

void SetVersion(int socketIndex, const String& version)
{
    const std::scoped_lock lock(mutex);
    versions[socketIndex] = version;
}

void RemoveVersion(int socketIndex)
{
    const std::scoped_lock lock(mutex);
    versions.erase(socketIndex);
}

void Clear()
{
    const std::scoped_lock lock(mutex);
    uidKeys.clear();
    versions.clear();
}

String GetUidKey(int socketIndex)
{
    const std::scoped_lock lock(mutex);
    const auto found = uidKeys.find(socketIndex);
    if (found == uidKeys.end())
        return GetZephKey();

    const String& uidKey = found->second;
    if (uidKey.IsEmpty())
        throw InvalidOperationError(Format("The uid key of socket {0} is empty.", socketIndex));
    if (!versions.contains(socketIndex))
        throw KeyNotFoundError(Format("Socket {0} has a uid key but no version.", socketIndex));
    return uidKey[PlaceInUidKey(versions[socketIndex]) % uidKey.Length()] + KeySetting("codecKeySuffix", KeyLength - 1);
}

const String& GetZephKey()
{
    static const String key = KeySetting("codecKey", KeyLength);
    return key;
}

void Encrypt(StringView key, ByteSpan data, int startPos, int dataLen, std::span<uint8_t> output, int& outputLen)
{
    const std::string text = Base64::Encode(Xor(key, Slice(data, startPos, dataLen)));
    if (std::ssize(text) > std::ssize(output) - startPos)
        throw IndexError(Format("{0} enciphered bytes do not fit into a buffer of {1}.", text.size(), output.size()));
    std::copy(text.begin(), text.end(), output.begin() + startPos);
    outputLen = static_cast<int>(text.size());
}

void Decrypt(StringView key, ByteSpan data, int startPos, int dataLen, std::span<uint8_t> output)
{
    if (dataLen <= 0)
        return;
    const ByteSpan source = Slice(data, startPos, dataLen);
    const std::span<uint8_t> target = Slice(output, startPos, dataLen);
    if (source.data() != target.data())
        std::copy(source.begin(), source.end(), target.begin());
    XorInPlace(key, target);
}

String EncryptHttp(StringView key, ByteSpan data)
{
    return AsText(Xor(key, data));
}

} // namespace Zeph::Codec
