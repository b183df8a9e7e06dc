#pragma once

/// The word that begins a frame: the payload's length plus the flags that apply.
namespace Zeph::LengthWord {

constexpr int Size = 4;
constexpr int Enciphered = 0x10000000;
constexpr int Compressed = 0x20000000;
constexpr int MaxLength = 10 << 20;

} // namespace Zeph::LengthWord
