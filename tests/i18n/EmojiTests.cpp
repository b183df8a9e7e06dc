/*
 * Checks that emoji sequences become tags of lower-case hex code points joined by hyphens, while
 * other text stays as it is.
 */
#include "i18n/emoji/Emoji.h"

#include <gtest/gtest.h>

namespace Zeph::I18n {
namespace {

TEST(Emoji, TagsTheLongestSequenceOfItsVersion)
{
    // A joiner with nothing after it stays outside the tag, and a bare "#" or digit is plain text.
    const std::pair<String, String> cases[] = {
        {u"a\U0001F600b", "a{1f600}b"},
        {u"\U0001F1E8\U0001F1F3", "{1f1e8-1f1f3}"},
        {u"#\uFE0F\u20E3#1*", "{0023-fe0f-20e3}#1*"},
        {u"\U0001F468\u200D\U0001F469\u200D\U0001F467", "{1f468-200d-1f469-200d-1f467}"},
        {u"\U0001F44D\U0001F3FD\u200D", u"{1f44d-1f3fd}\u200D"},
        {u"\U0001F972\xD83D", u"\U0001F972\xD83D"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Emoji::Replace(text), expected);
}

} // namespace
} // namespace Zeph::I18n
