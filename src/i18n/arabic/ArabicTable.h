#pragma once

namespace Zeph::Rtlform::ArabicTable {

/// The isolated presentation form of an Arabic or Persian letter; any other unit unchanged.
char16_t Convert(char16_t toBeConverted);

} // namespace Zeph::Rtlform::ArabicTable
