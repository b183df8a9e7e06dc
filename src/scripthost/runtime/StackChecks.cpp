/*
 * Rebuilds chosen methods of an assembly held in memory so that each starts with a branch back
 * that is never taken, and recognises such methods later. `Add` reads the section table once, then
 * for each method builds a new body, shifts its line table and points its metadata row at the
 * copy. The copies are appended together, and the headers are corrected last. A body is built
 * before the symbols are touched, so that a method either moves with its lines or keeps both as
 * they were. `StartsWithCheck` relies on moved bodies having fat headers.
 */
#include "scripthost/runtime/StackChecks.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace Zeph::Interop::StackChecks {
namespace {

/// ldc.i4.0, then brtrue.s back to it: the interpreter passes its exception check at every branch back.
constexpr uint8_t Check[] = {0x16, 0x2D, 0xFD};
// Also the distance by which code offsets in a moved method's clauses and lines grow.
constexpr uint32_t CheckSize = sizeof Check;

// The two low bits of a method header tell its format: 3 is fat, with twelve bytes of header, and
// 2 is tiny, with one.
constexpr uint16_t FatFormat = 0x3;
constexpr uint16_t MoreSections = 0x8;
constexpr uint8_t SectionIsFat = 0x40;
constexpr uint8_t SectionHasMore = 0x80;
// In a clause of this kind the last field is a code offset, the filter's start. In other kinds it
// is not, and must not be shifted.
constexpr uint32_t ClauseIsFilter = 0x1;

/// Reads and writes little-endian numbers, or fails, within one buffer.
class Cursor {
public:
    explicit Cursor(Bytes& bytes) : _bytes(bytes) {}

    // Subtracts instead of adding, since `at + size` could wrap around: of 100 bytes, 2 are left
    // at 98, so a size of 4 fails.
    bool Fits(size_t at, size_t size) const { return at <= _bytes.size() && size <= _bytes.size() - at; }

    template <typename T>
    std::optional<T> Read(size_t at) const
    {
        if (!Fits(at, sizeof(T)))
            return std::nullopt;
        T value;
        // The numbers may lie at any offset, so they are copied rather than read through a cast
        // pointer.
        std::memcpy(&value, _bytes.data() + at, sizeof value);
        return value;
    }

    // Checks no range: the place must have been read, or made, beforehand.
    template <typename T>
    void Write(size_t at, T value)
    {
        std::memcpy(_bytes.data() + at, &value, sizeof value);
    }

private:
    Bytes& _bytes;
};

/// One section of the file: where its header lies, and where its data does in memory and in the file.
struct Section {
    size_t Header = 0;
    uint32_t Address = 0;
    uint32_t RawSize = 0;
    uint32_t RawStart = 0;
};

/// The sections of the file, and what must change when the last of them grows.
struct Layout {
    std::vector<Section> Sections;
    // The place of that header field in the file, not its value.
    size_t SizeOfImage = 0;
    uint32_t FileAlignment = 0;
    uint32_t SectionAlignment = 0;

    /// Where the data at that address lies in the file, as the runtime finds it.
    std::optional<size_t> FileOffset(uint32_t address) const
    {
        // Only data present in the file is found. With Address 0x2000, RawStart 0x200 and RawSize
        // 0x1000, address 0x2050 gives offset 0x250.
        for (const Section& section : Sections) {
            if (address >= section.Address && address - section.Address < section.RawSize)
                return size_t{section.RawStart} + (address - section.Address);
        }
        return std::nullopt;
    }
};

// Rounds up to a multiple of any alignment but 0: by 4, 13 gives 16 and 16 stays 16.
size_t Align(size_t value, size_t alignment)
{
    return (value + alignment - 1) / alignment * alignment;
}

std::optional<Layout> ReadLayout(Bytes& assembly)
{
    const Cursor cursor(assembly);
    const auto peStart = cursor.Read<uint32_t>(0x3C);
    const auto count = peStart ? cursor.Read<uint16_t>(*peStart + 6) : std::nullopt;
    const auto optionalSize = peStart ? cursor.Read<uint16_t>(*peStart + 20) : std::nullopt;
    if (!count || !optionalSize || *count == 0)
        return std::nullopt;
    // The signature takes 4 bytes and the file header 20. The section headers, 40 bytes each,
    // follow the optional header, whose size varies and is therefore read.
    const size_t optional = *peStart + 24;
    Layout layout;
    layout.SizeOfImage = optional + 56;
    const auto sectionAlignment = cursor.Read<uint32_t>(optional + 32);
    const auto fileAlignment = cursor.Read<uint32_t>(optional + 36);
    // `Align` divides by both alignments, so 0 is refused; `Add` later writes the image size
    // without a check, so its place must exist.
    if (!sectionAlignment || !fileAlignment || *sectionAlignment == 0 || *fileAlignment == 0 ||
        !cursor.Fits(layout.SizeOfImage, 4))
        return std::nullopt;
    layout.SectionAlignment = *sectionAlignment;
    layout.FileAlignment = *fileAlignment;
    for (size_t index = 0; index < *count; ++index) {
        const size_t header = optional + *optionalSize + index * 40;
        const auto address = cursor.Read<uint32_t>(header + 12);
        const auto rawSize = cursor.Read<uint32_t>(header + 16);
        const auto rawStart = cursor.Read<uint32_t>(header + 20);
        if (!address || !rawSize || !rawStart)
            return std::nullopt;
        layout.Sections.push_back({header, *address, *rawSize, *rawStart});
    }
    return layout;
}

/// The method's code with the check before it, as a fat body, or nothing when it cannot be moved.
std::optional<Bytes> CheckedBody(Bytes& assembly, size_t header)
{
    const Cursor cursor(assembly);
    const auto first = cursor.Read<uint16_t>(header);
    if (!first)
        return std::nullopt;
    // These values stand for a tiny header, which has no room for them: a header size of 3 words,
    // a stack of 8 and no locals. A first byte of 0x2A means tiny with 0x2A >> 2 = 10 bytes of
    // code.
    uint16_t flags = FatFormat | (3 << 12);
    uint16_t maxStack = 8;
    uint32_t codeSize = *first >> 2 & 0x3F;
    uint32_t locals = 0;
    size_t code = header + 1;
    if ((*first & 3) == FatFormat) {
        const auto stack = cursor.Read<uint16_t>(header + 2);
        const auto size = cursor.Read<uint32_t>(header + 4);
        const auto signature = cursor.Read<uint32_t>(header + 8);
        if (!stack || !size || !signature || (*first >> 12) != 3)
            return std::nullopt;
        flags = *first;
        // The check pushes one value, so a method that declared an empty stack needs room for it.
        maxStack = std::max<uint16_t>(*stack, 1);
        codeSize = *size;
        locals = *signature;
        code = header + 12;
    } else if ((*first & 3) != 2) {
        return std::nullopt;
    }
    if (!cursor.Fits(code, codeSize) || codeSize > UINT32_MAX - CheckSize)
        return std::nullopt;

    Bytes body(12);
    Cursor out(body);
    out.Write(0, flags);
    out.Write(2, maxStack);
    out.Write(4, codeSize + CheckSize);
    out.Write(8, locals);
    body.insert(body.end(), std::begin(Check), std::end(Check));
    // The code is copied as one block, so its relative branches still reach their targets.
    body.insert(body.end(), assembly.begin() + static_cast<ptrdiff_t>(code),
        assembly.begin() + static_cast<ptrdiff_t>(code + codeSize));
    if ((flags & MoreSections) == 0)
        return body;

    // The exception clauses follow, word-aligned; their offsets move with the code.
    size_t section = Align(code + codeSize, 4);
    for (bool more = true; more;) {
        const auto kind = cursor.Read<uint8_t>(section);
        const auto word = cursor.Read<uint32_t>(section);
        if (!kind || !word)
            return std::nullopt;
        const bool fat = (*kind & SectionIsFat) != 0;
        const size_t size = fat ? *word >> 8 : *word >> 8 & 0xFF;
        // The size includes the section's own 4-byte header. A size of 0 would also keep the loop
        // on the same section for ever.
        if (size < 4 || !cursor.Fits(section, size))
            return std::nullopt;
        // Aligning within the body is enough, because `Add` places each body at a multiple of 4 in
        // the file.
        body.resize(Align(body.size(), 4));
        const size_t start = body.size();
        body.insert(body.end(), assembly.begin() + static_cast<ptrdiff_t>(section),
            assembly.begin() + static_cast<ptrdiff_t>(section + size));
        Cursor clauses(body);
        const size_t clauseSize = fat ? 24 : 12;
        for (size_t clause = start + 4; clause + clauseSize <= start + size; clause += clauseSize) {
            if (fat) {
                const uint32_t kindOfClause = *clauses.Read<uint32_t>(clause);
                // The starts of the try block and of the handler move; their lengths, in the
                // fields after them, stay.
                for (const size_t field : {size_t{4}, size_t{12}})
                    clauses.Write(clause + field, *clauses.Read<uint32_t>(clause + field) + CheckSize);
                if (kindOfClause & ClauseIsFilter)
                    clauses.Write(clause + 20, *clauses.Read<uint32_t>(clause + 20) + CheckSize);
            } else {
                const uint16_t kindOfClause = *clauses.Read<uint16_t>(clause);
                for (const size_t field : {size_t{2}, size_t{5}}) {
                    // Small clauses hold 16-bit offsets: 65532 becomes 65535 and still fits, while
                    // 65533 makes the whole method stay where it is.
                    const uint32_t moved = uint32_t{*clauses.Read<uint16_t>(clause + field)} + CheckSize;
                    if (moved > UINT16_MAX)
                        return std::nullopt;
                    clauses.Write(clause + field, static_cast<uint16_t>(moved));
                }
                if (kindOfClause & ClauseIsFilter)
                    clauses.Write(clause + 8, *clauses.Read<uint32_t>(clause + 8) + CheckSize);
            }
        }
        more = (*kind & SectionHasMore) != 0;
        section += size;
    }
    return body;
}

/// Reads an unsigned LEB128 number, or fails.
std::optional<uint32_t> ReadLeb(const Bytes& bytes, size_t& at)
{
    // Seven bits a byte, lowest first, in at most five bytes: 0x85 0x01 gives 5 + (1 << 7) = 133.
    // `at` ends behind the bytes read, even on failure.
    uint32_t value = 0;
    for (unsigned shift = 0; shift < 35 && at < bytes.size(); shift += 7) {
        const uint8_t byte = bytes[at++];
        value |= uint32_t{byte & 0x7Fu} << shift;
        if ((byte & 0x80) == 0)
            return value;
    }
    return std::nullopt;
}

/// Moves every line of the method after its first by the check's size, in place: the first line then covers the
/// check too. False when the symbols have no room for the change; true for a method without lines.
bool MoveLines(Bytes& symbols, uint32_t token)
{
    constexpr size_t OffsetTable = 32; // After the magic number, the version and the assembly's identifier.
    constexpr uint8_t Copy = 1, AdvancePc = 2, AdvanceLine = 3, SetFile = 4, ConstAddPc = 8, EndSequence = 1;
    constexpr uint64_t Magic = 0x45e82623fd7fa614;
    // The lines are a program of opcodes that step offset and line from one row to the next.
    // Growing the one step between the first and second rows therefore shifts all later rows. The
    // only writes come right before returning true, so a failure leaves the symbols untouched.
    const Cursor cursor(symbols);
    if (cursor.Read<uint64_t>(0) != Magic)
        return false;
    const auto methodCount = cursor.Read<uint32_t>(OffsetTable + 9 * 4);
    const auto methodTable = cursor.Read<uint32_t>(OffsetTable + 10 * 4);
    const auto lineRange = cursor.Read<uint32_t>(OffsetTable + 17 * 4);
    const auto opcodeBase = cursor.Read<uint32_t>(OffsetTable + 18 * 4);
    if (!methodCount || !methodTable || !lineRange || !opcodeBase || *lineRange == 0 || *opcodeBase > 255)
        return false;
    std::optional<uint32_t> table;
    for (uint32_t index = 0; index < *methodCount && !table; ++index) {
        const size_t entry = size_t{*methodTable} + size_t{index} * 12;
        if (cursor.Read<uint32_t>(entry) == token)
            table = cursor.Read<uint32_t>(entry + 8);
    }
    if (!table)
        return true;
    unsigned rows = 0;
    for (size_t at = *table; at < symbols.size();) {
        const size_t op = at;
        const uint8_t opcode = symbols[at++];
        if (opcode == 0) {
            if (at + 1 >= symbols.size())
                return false;
            const uint8_t size = symbols[at];
            // The program ended before a second line, so there is nothing to shift.
            if (symbols[at + 1] == EndSequence)
                return true;
            at += 1 + size;
        } else if (opcode >= *opcodeBase) {
            // An opcode from the base up steps both offset and line and emits a row; adding the
            // line range once raises its offset step by 1. With a range of 14, opcode 20 becomes
            // 20 + 3 * 14 = 62, with the same line step.
            if (rows++ == 0)
                continue;
            // The second line: its offset step grows, if the step still fits in one opcode.
            const unsigned moved = opcode + CheckSize * *lineRange;
            if (moved > 255)
                return false;
            symbols[op] = static_cast<uint8_t>(moved);
            return true;
        } else if (opcode == Copy) {
            // A second row emitted by a bare copy has no offset step here that could grow.
            if (rows++ > 0)
                return false;
        } else if (opcode == AdvancePc && rows == 1) {
            // The table cannot get longer in place, so the number must keep its single byte: a
            // step of 124 becomes 127, but 125 is refused.
            const size_t value = at;
            const auto step = ReadLeb(symbols, at);
            // A one-byte step that stays one byte.
            if (!step || at != value + 1 || *step + CheckSize > 0x7F)
                return false;
            symbols[value] = static_cast<uint8_t>(*step + CheckSize);
            return true;
        } else if (opcode == AdvancePc || opcode == AdvanceLine || opcode == SetFile) {
            // Their operand is read only to get past it.
            if (!ReadLeb(symbols, at))
                return false;
        } else if (opcode != ConstAddPc) {
            return false;
        }
    }
    return false;
}

} // namespace

void Add(Bytes& assembly, Bytes& symbols, const std::vector<Method>& methods)
{
    const std::optional<Layout> layout = ReadLayout(assembly);
    if (!layout || methods.empty())
        return;
    // The section last in memory grows, if its data also ends the file, so that nothing else moves.
    const Section last = *std::max_element(layout->Sections.begin(), layout->Sections.end(),
        [](const Section& one, const Section& other) { return one.Address < other.Address; });
    if (size_t{last.RawStart} + last.RawSize != assembly.size())
        return;
    Bytes added;
    const size_t start = Align(assembly.size(), 4);
    for (const Method& method : methods) {
        const auto address = Cursor(assembly).Read<uint32_t>(method.Row);
        const std::optional<size_t> header = address ? layout->FileOffset(*address) : std::nullopt;
        const std::optional<Bytes> body = header ? CheckedBody(assembly, *header) : std::nullopt;
        // `MoveLines` must come last, since it changes the symbols at once: if the body failed
        // after it, the lines would be shifted for code that had not moved.
        if (!body || (!symbols.empty() && !MoveLines(symbols, method.Token)))
            continue;
        added.resize(Align(added.size(), 4));
        const size_t at = start + added.size();
        // Memory and file offsets within the section stay equal: with Address 0x4000 and RawStart
        // 0x1000, a body at 0x1200 gets 0x4200. `layout` keeps the old sizes, so a method listed
        // twice is not found again and moves once.
        Cursor(assembly).Write(method.Row, static_cast<uint32_t>(last.Address + (at - last.RawStart)));
        added.insert(added.end(), body->begin(), body->end());
    }
    if (added.empty())
        return;
    // Applies the padding that `start` already counted; without it the addresses written to the
    // rows would be off.
    assembly.resize(start);
    assembly.insert(assembly.end(), added.begin(), added.end());
    assembly.resize(Align(assembly.size(), layout->FileAlignment));
    Cursor cursor(assembly);
    const auto size = static_cast<uint32_t>(assembly.size() - last.RawStart);
    // Both the size in memory, at 8, and the size in the file, at 16, must cover the new bodies,
    // or the rows would point outside the section.
    cursor.Write(last.Header + 8, size);
    cursor.Write(last.Header + 16, size);
    // With Address 0x4000, a size of 0x2400 and an alignment of 0x2000, the image ends at 0x6400
    // and its size becomes 0x8000.
    cursor.Write(layout->SizeOfImage, static_cast<uint32_t>(Align(last.Address + size, layout->SectionAlignment)));
}

bool StartsWithCheck(const uint8_t* header) noexcept
{
    // Only a fat header, which has its twelve bytes, is read beyond its first.
    if ((header[0] & 3) != FatFormat)
        return false;
    uint32_t size = 0;
    std::memcpy(&size, header + 4, sizeof size);
    // The size is compared first, so that code shorter than the check is not read past its end.
    return size >= CheckSize && std::memcmp(header + 12, Check, CheckSize) == 0;
}

} // namespace Zeph::Interop::StackChecks
