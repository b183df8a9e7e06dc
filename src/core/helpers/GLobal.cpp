/*
 * Implements small helpers for number texts, rounding, bytes, network and pointer state, curves,
 * files, colours and splitting. NumFormat and its variants _2 and _3 read one table of units, the
 * rounding functions go through FormatFloat, and a text file is loaded as bytes and then decoded.
 * The helpers can be called in any order.
 */
#include "core/helpers/GLobal.h"

#include "base/Directory.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Path.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/input/events/EventSystem.h"
#include "engine/web/WebRequest.h"

#include <algorithm>
#include <cmath>

namespace Zeph::GLobal {

using namespace Engine;

namespace {

// Largest first, since the loops take the first unit that fits. The 64-bit type matters: 100 *
// Billon would overflow an int.
constexpr std::pair<int64_t, char> Units[] = {{Billon, 'B'}, {Millon, 'M'}, {Kilo, 'K'}};

String InWholeUnits(int64_t n, int leastCount)
{
    for (const auto& [unit, suffix] : Units) {
        // The division cuts off the rest, so with a `leastCount` of 10 the number 10999 becomes
        // "10K". Negative numbers reach no unit and are written in full.
        if (n >= unit * leastCount)
            return ToString(n / unit) + suffix;
    }
    return ToString(n);
}

float FormatFloat(float value)
{
    // Keeps five decimals as an integer and rounds the last one away: 2.99999 becomes 299999, then
    // 300004 / 10 = 30000, and so 3.
    const float scaled = value * 100000;
    // The limit of 1000 keeps the scaled value within 100 million, which fits an int. The negated
    // comparison also sends NaN back unchanged, before the cast.
    if (!(value < 1000) || scaled < static_cast<float>(INT32_MIN))
        return value;
    const int digits = static_cast<int>(scaled);
    const int rounded = (digits + (digits % 10 >= 5 ? 5 : 0)) / 10;
    return static_cast<float>(rounded) / 10000;
}

} // namespace

String NumFormat(int64_t n)
{
    return InWholeUnits(n, 10);
}

String NumFormatRes(int64_t n)
{
    return NumFormat(n);
}

String NumFormat_2(int64_t n)
{
    return InWholeUnits(n, 100);
}

String NumFormat_3(int64_t n)
{
    for (const auto& [unit, suffix] : Units) {
        if (n >= unit)
            return ToString(static_cast<float>(n) / static_cast<float>(unit), ".00") + suffix;
    }
    return ToString(n);
}

String NumFormat_K(int n)
{
    // Exactly 1000 is still written as "1000".
    return n > Kilo ? Format("{0:.0}K", static_cast<float>(n) / Kilo) : ToString(n);
}

String NumFormatRes_2(int64_t n)
{
    return Format("{0}B", n / Billon);
}

float Ceil(float value)
{
    // Without the rounding, an inexact 3.00001 would become 4.
    return std::ceil(FormatFloat(value));
}

float Floor(float value)
{
    return std::floor(FormatFloat(value));
}

float CeilToInt(float value)
{
    return Ceil(value);
}

float FloorToInt(float value)
{
    return Floor(value);
}

String BytesToString(ByteSpan bytes)
{
    String text;
    for (const uint8_t byte : bytes)
        text += ToString(byte) + ',';
    return text;
}

Bytes ConnectByteArray(ByteSpan first, ByteSpan second)
{
    Bytes bytes(first.begin(), first.end());
    bytes.insert(bytes.end(), second.begin(), second.end());
    return bytes;
}

bool BytesEqual(ByteSpan lhs, ByteSpan rhs)
{
    return std::equal(lhs.begin(), lhs.end(), rhs.begin(), rhs.end());
}

bool NetAvailable()
{
    return Application::InternetReachability() != NetworkReachability::NotReachable;
}

bool IsWifi()
{
    return Application::InternetReachability() == NetworkReachability::LocalAreaNetwork;
}

float DipToPix(float dip)
{
    // One dip is one pixel at 160 dots per inch, so 10 dips are 20 pixels at 320.
    return Screen::Dpi() / 160 * dip;
}

bool IsTouchOnUI()
{
    const Ref<EventSystem> events = EventSystem::Current();
    if (!events)
        return false;
    // Static so that later calls reuse its storage, which ties the function to one thread.
    static std::vector<RaycastResult> raycastResults;
    PointerEventData pointer;
    pointer.Position = Input::MousePosition();
    events->RaycastAll(pointer, raycastResults);
    return !raycastResults.empty();
}

Vector3 CatmullRom(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, float t)
{
    // The curve passes p2 with the tangent (p3 - p1) / 2 and p3 with (p4 - p2) / 2, so segments
    // that move on by one point join smoothly.
    return 0.5f *
        (2.0f * p2 + (p3 - p1) * t + (2.0f * p1 - 5.0f * p2 + 4.0f * p3 - p4) * (t * t) +
            (3.0f * p2 - p1 - 3.0f * p3 + p4) * (t * t * t));
}

Vector3 Bezier2(Vector3 startPos, Vector3 controlPos, Vector3 endPos, float t)
{
    const float u = 1 - t;
    // The weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
    return u * u * startPos + 2 * t * u * controlPos + t * t * endPos;
}

Vector3 Bezier3(Vector3 startPos, Vector3 controlPos1, Vector3 controlPos2, Vector3 endPos, float t)
{
    const float u = 1 - t;
    return u * u * u * startPos + 3 * t * u * u * controlPos1 + 3 * t * t * u * controlPos2 + t * t * t * endPos;
}

float GetMoveTimeSqr(float distance, float acc)
{
    // Solves distance = acc * t^2 / 2 for t^2: a distance of 8 at an acceleration of 4 gives 4, a
    // time of 2. `acc` must not be 0.
    return 2 * distance / acc;
}

void DeleteDir(const String& path)
{
    Directory::Delete(path);
}

void CopyDir(const String& from, const String& to)
{
    // Listed in full first, so that a target inside the source is not copied into itself.
    const std::vector<String> directories = Directory::GetDirectories(from, Directory::Search::Recursive);
    const std::vector<String> files = Directory::GetFiles(from, Directory::Search::Recursive);
    // Cuts `from` off by its length alone, so the listed paths have to begin with `from` exactly
    // as it was passed.
    const auto targetOf = [&](const String& source) { return to + '/' + source.Substring(from.Length()); };
    Directory::Create(to);
    // The directories come before the files, so that each copy finds its target directory in
    // place.
    for (const String& directory : directories)
        Directory::Create(targetOf(directory));
    for (const String& file : files)
        File::Copy(file, targetOf(file));
}

std::optional<Bytes> LoadFileBytesFromStreamingAssets(const String& fileName, bool mustHave)
{
    const String path = Path::Combine(Application::ReadOnlyPath(), fileName);
    String failure;
    // A read-only directory that is addressed by a URL cannot be opened through the file system,
    // so its files are fetched by a request.
    if (path.Contains("://")) {
        WebRequest request = WebRequest::GetShipped(path);
        if (!request.NetworkError())
            return request.TakeData();
        failure = *request.NetworkError();
    } else {
        if (File::Exists(path))
            return File::ReadAllBytes(path);
        failure = Format("The file {0} is not exists", path);
    }
    if (mustHave)
        throw Error(failure);
    return std::nullopt;
}

std::optional<String> LoadFileTextFromStreamingAssets(const String& fileName, bool mustHave)
{
    const std::optional<Bytes> bytes = LoadFileBytesFromStreamingAssets(fileName, mustHave);
    return bytes ? std::optional(DecodeText(*bytes)) : std::nullopt;
}

Color ChangeColorWithAlpha(uint32_t c)
{
    // The shift binds tighter than the mask: for 0xFF8000FF, a shift of 16 leaves 0xFF80, the mask
    // 0x80, and the channel is 128 / 255, about 0.5.
    const auto channel = [c](int shift) { return static_cast<float>(c >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Color ChangeColor(uint32_t c)
{
    // The shift pushes out anything above 24 bits and makes room for a full alpha: 0xFF8000
    // becomes 0xFF8000FF.
    return ChangeColorWithAlpha(c << 8 | 0xFF);
}

// "1,2;3" with the marks ';' and ',' gives the rows {"1", "2"} and {"3"}.
std::vector<std::vector<String>> ParseWithMarks(const String& str, char16_t mark1, char16_t mark2)
{
    std::vector<std::vector<String>> rows;
    for (const String& piece : str.Split(mark1))
        rows.push_back(piece.Split(mark2));
    return rows;
}

} // namespace Zeph::GLobal
