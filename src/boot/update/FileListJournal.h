#pragma once

#include "base/Bytes.h"
#include "boot/update/HotfixMetaInfo.h"

namespace Zeph {

/// The lines of the append-only journal that lies beside an installed "_files.txt", and their reading. Storing a file
/// appends a line or two instead of rewriting the whole list; the list absorbs the journal at the end of each pass and
/// at start-up. Any thread.
///
/// Each line is the CRC-32 of its record in eight hexadecimal digits, a space, the record and a line feed. The first
/// record names the digest of the list that the journal extends, so a journal that outlived its list is never applied
/// to another. "-path" puts an entry in doubt before its file is replaced; "+path|md5|size" records a stored file.
namespace FileListJournal {

constexpr StringView FileName = u"_files.journal";

std::string Header(ByteSpan list);
std::string Doubt(const String& path);
std::string Stored(const HotfixMetaInfo& entry);

/// Whether the journal was begun on exactly this list.
bool Extends(ByteSpan journal, ByteSpan list);

/// Applies the journal's records to `entries`, which were read from `list`, when the journal extends that list.
/// Reading stops at the first line that is torn or damaged: what a kill cut off is ignored, never misread. An entry
/// left in doubt is dropped; an entry that is stored again keeps its place.
void Fold(ByteSpan journal, ByteSpan list, HotfixMetaInfo::Dictionary& entries);

} // namespace FileListJournal
} // namespace Zeph
