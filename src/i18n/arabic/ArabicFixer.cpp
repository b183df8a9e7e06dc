/*
 * Splits a text at its newlines and fixes each line alone, because turning the whole would also
 * reverse the order of the lines.
 */
#include "i18n/arabic/ArabicFixer.h"

#include "i18n/arabic/ArabicFixerTool.h"

namespace Zeph::Rtlform::ArabicFixer {

String Fix(const String& str, bool showTashkeel, bool useHinduNumbers)
{
    std::vector<String> lines = str.Split('\n');
    for (String& line : lines)
        line = ArabicFixerTool::FixLine(line, showTashkeel, useHinduNumbers);
    return String::Join('\n', lines);
}

} // namespace Zeph::Rtlform::ArabicFixer
