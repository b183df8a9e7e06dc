#pragma once

#include "base/Bytes.h"
#include "base/List.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <array>
#include <optional>

/// The framework's toolbox, spelled as script code knows it. Main thread only, except for the functions that work on
/// their arguments alone.
namespace Zeph::GLobal {

/// Scratch text for anybody to reuse.
inline String StringBuilder;

// The hex grid. The step from cell (x, z) in direction d goes to z + Offsetz[d], and to x + OffsetxJ[d] on an odd row
// or x + OffsetxO[d] on an even one.
constexpr std::array OffsetxJ = {0, 1, 0, -1, -1, -1};
constexpr std::array OffsetxO = {1, 1, 1, 0, -1, 0};
constexpr std::array Offsetz = {-1, 0, 1, 1, 0, -1};
/// The result of the latest hex-ring search.
inline List<String> RoundPid;

constexpr int Billon = 1'000'000'000;
constexpr int Millon = 1'000'000;
constexpr int Kilo = 1'000;

/// Whole thousands, millions or billions, from ten of them on: "9999", "10K", "9999K", "10M".
String NumFormat(int64_t n);
String NumFormatRes(int64_t n);
/// The same from a hundred of them on.
String NumFormat_2(int64_t n);
/// From one of them on, with two decimals: "1.50K".
String NumFormat_3(int64_t n);
/// Thousands above 1000, with one decimal: "1.5K".
String NumFormat_K(int n);
/// Always whole billions.
String NumFormatRes_2(int64_t n);

/// These first round values below 1000 to four decimals, so that 2.99999 counts as 3.
float Ceil(float value);
float Floor(float value);
float CeilToInt(float value);
float FloorToInt(float value);

/// Every byte in decimal, followed by a comma.
String BytesToString(ByteSpan bytes);
Bytes ConnectByteArray(ByteSpan first, ByteSpan second);
bool BytesEqual(ByteSpan lhs, ByteSpan rhs);

bool NetAvailable();
bool IsWifi();
float DipToPix(float dip);
/// Whether the event system's raycasters hit anything at the pointer.
bool IsTouchOnUI();

/// The point between `p2` (t = 0) and `p3` (t = 1).
Engine::Vector3 CatmullRom(Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3, Engine::Vector3 p4, float t);
Engine::Vector3 Bezier2(Engine::Vector3 startPos, Engine::Vector3 controlPos, Engine::Vector3 endPos, float t);
Engine::Vector3 Bezier3(Engine::Vector3 startPos, Engine::Vector3 controlPos1, Engine::Vector3 controlPos2,
    Engine::Vector3 endPos, float t);
/// The square of the time it takes to cover a distance from rest.
float GetMoveTimeSqr(float distance, float acc);

/// A missing directory is no error.
void DeleteDir(const String& path);
/// Creates the target and overwrites files in it. Throws for a missing source.
void CopyDir(const String& from, const String& to);
/// A file of the read-only directory. One that cannot be read throws, or gives nothing when it is not a must-have.
std::optional<Bytes> LoadFileBytesFromStreamingAssets(const String& fileName, bool mustHave = true);
std::optional<String> LoadFileTextFromStreamingAssets(const String& fileName, bool mustHave = true);

/// From 0xRRGGBBAA.
Engine::Color ChangeColorWithAlpha(uint32_t c);
/// From 0xRRGGBB, opaque.
Engine::Color ChangeColor(uint32_t c);

/// Splits at `mark1`, then each piece at `mark2`; empty pieces stay.
std::vector<std::vector<String>> ParseWithMarks(const String& str, char16_t mark1, char16_t mark2);

} // namespace Zeph::GLobal
