/*
 * Types, pastes and deletes in three kinds of input field and compares the text that is left. Each
 * test gets a field from Focus, which clicks it so that the injected keys go there. They cover a
 * limit on length, emoji that turn into tags in braces, and reports of the on-screen keyboard's
 * height.
 */
#include "engine/input/Clipboard.h"
#include "support/CanvasStage.h"
#include "support/EngineTest.h"
#include "support/InjectedInput.h"
#include "ui/fields/EmojiInputField.h"
#include "ui/fields/InputFieldLimit.h"
#include "ui/fields/TouchKeyboardInputField.h"

namespace Zeph {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

class FieldTest : public EngineTest {
protected:
    template <class Field>
    Ref<Field> Focus()
    {
        const Ref<Field> field = AddField<Field>(CreateStage(), {0, 0, 400, 30});
        Click(field);
        return field;
    }
};

TEST_F(FieldTest, TheLimitCountsIdeographsDoubleAndKeepsEarlierRefusals)
{
    const auto field = Focus<InputField>();
    // This check is set before the limit is attached. The limit must still ask it, or the "!" of
    // the last case would be taken.
    field->OnValidateInput = [](const String&, int, char16_t unit) -> char16_t { return unit == '!' ? 0 : unit; };
    Attach<InputFieldLimit>(field);
    // The limit is 40, and ideographs count as two. Twenty of them fill it, so "a" is refused.
    // After 39 letters U+9FBA would make 41 and is refused, but U+9FBB counts as one and fits,
    // which leaves no room for "b". In the last case there is room for everything, so what is
    // missing was refused for what it is.
    const std::tuple<String, String, String> cases[] = {{String::Repeat(u'中', 20), "中a", ""},
        {String::Repeat('a', 39), u"\u9FBA\u9FBBb", u"\u9FBB"}, {"", u"\u2702\u27B0\u27B1😀!", u"\u27B1"}};
    for (const auto& [start, typed, taken] : cases) {
        field->SetText("");
        Type(start + typed);
        EXPECT_EQ(field->GetText(), start + taken);
    }
}

TEST_F(FieldTest, EmojiBecomeTagsWhetherTypedOrPasted)
{
    const auto field = Focus<EmojiInputField>();
    // A flag is two code points, and they go into one tag, joined by a hyphen.
    Type("[😀]🇨🇳");
    EXPECT_EQ(field->GetText(), "[{1f600}]{1f1e8-1f1f3}");
    field->SetText("0123456789");
    field->SetCaretPosition(1);
    Clipboard::SetText("a😀b");
    PressKey(KeyCode::V, {.Control = true});
    EXPECT_EQ(field->GetText(), "0a{1f600}b123456789");

    field->ReadOnly = true;
    Type("😀");
    EXPECT_EQ(field->GetText(), "0a{1f600}b123456789");
}

TEST_F(FieldTest, BackspaceRemovesExactlyTheTagThatItBroke)
{
    const auto field = Focus<EmojiInputField>();
    const String text = "abcdefg{1f600}x{1f1e8-1f1f3}";
    // The first tag takes up 7 to 14, the x 14 to 15 and the second tag 15 to 28. With the caret
    // at 28 or 14 the key deletes a closing brace, and the rest of that tag must go too. At 15 it
    // deletes the x and both tags stay. The last case selects the second tag whole, so nothing
    // before it may be lost.
    const std::tuple<int, int, const char*> cases[] = {{28, 28, "abcdefg{1f600}x"}, {14, 14, "abcdefgx{1f1e8-1f1f3}"},
        {15, 15, "abcdefg{1f600}{1f1e8-1f1f3}"}, {15, 28, "abcdefg{1f600}x"}};
    for (const auto& [anchor, caret, left] : cases) {
        field->SetText(text);
        field->SetSelection(anchor, caret);
        PressKey(KeyCode::Backspace);
        EXPECT_EQ(field->GetText(), left);
    }
}

TEST_F(FieldTest, TheKeyboardsHeightIsReportedWhenItChangesDuringEditing)
{
    int height = 1000;
    TouchKeyboardInputField::MeasureVisibleHeight = [&] { return height; };
    std::vector<int> reports;
    const auto field = Focus<TouchKeyboardInputField>();
    field->onKeyboardHeightChange = [&](int value) { reports.push_back(value); };
    field->onKeyboardClose = [&] { reports.push_back(-1); };
    StepFrames(10);
    height = 600;
    // A change is not reported at once: after 5 frames there is nothing yet, and 12 more bring it.
    StepFrames(5);
    EXPECT_THAT(reports, testing::IsEmpty());
    StepFrames(12);
    PressKey(KeyCode::Return);
    height = 1000;
    StepFrames(12);
    // The report carries the measured height, 600, not the 400 that were lost. Return ends the
    // editing, so the change back to 1000 is not reported.
    EXPECT_THAT(reports, ElementsAre(600, -1));
}

} // namespace
} // namespace Zeph
