/*
 * Types, clicks and presses keys in a text field and compares its text, the part its label shows
 * and the events it raises. The fixture clicks the field first, so each test starts in editing
 * mode. The field's text and the label's text are kept apart: they differ for passwords,
 * unfinished compositions and text too long for the field.
 */
#include "engine/input/Clipboard.h"
#include "support/CanvasStage.h"
#include "support/EngineTest.h"
#include "support/InjectedInput.h"

namespace Zeph::Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;

constexpr KeyModifiers Shift{.Shift = true};
constexpr KeyModifiers Control{.Control = true};

class InputFieldTest : public EngineTest {
protected:
    InputFieldTest() { Click(Field); }

    const String& Shown() const { return Field->TextComponent()->GetText(); }

    const Ref<InputField> Field = AddField(CreateStage(), {0, 0, 200, 56});
};

TEST_F(InputFieldTest, EditsAtTheCaretAndThroughTheClipboard)
{
    Type("held");
    PressKey(KeyCode::LeftArrow);
    Type("lo worl");
    PressKey(KeyCode::Home);
    // The text went from "held" to "hello world", and this takes its first letter. The next steps
    // cut "ello", drop the final "d" and paste "ello" at the end.
    PressKey(KeyCode::Delete);
    for (int i = 0; i < 4; ++i)
        PressKey(KeyCode::RightArrow, Shift);
    PressKey(KeyCode::X, Control);
    PressKey(KeyCode::End);
    PressKey(KeyCode::Backspace);
    PressKey(KeyCode::V, Control);
    EXPECT_EQ(Field->GetText(), " worlello");
    EXPECT_EQ(Shown(), Field->GetText());
}

TEST_F(InputFieldTest, TheMousePlacesTheCaretAndSelects)
{
    Type("0123456789");
    const float digit = Field->TextComponent()->PreferredWidth() / 10;
    // The label starts 5 from the field's left edge. Digit position 2.2 rounds to caret 2 and 5.7
    // to caret 6, so "2345" is selected and replaced.
    Fling({5 + 2.2f * digit, 40}, {3.5f * digit, 0});
    Type("-");
    EXPECT_EQ(Field->GetText(), "01-6789");
}

TEST_F(InputFieldTest, EditingEndsWithReturnEscapeOrAClickElsewhere)
{
    std::vector<String> ends;
    Field->OnEndEdit.AddListener([&](const String& text) { ends.push_back(text); });
    Type("a");
    PressKey(KeyCode::Return);
    // Return has ended editing, so this text goes nowhere. The next Return starts editing again
    // without raising an end event.
    Type("lost");
    PressKey(KeyCode::Return);
    Type("b");
    // Escape brings back the text from when editing began, so "b" is lost and the event reports
    // "a" once more.
    PressKey(KeyCode::Escape);
    Click(Field);
    Type("c");
    ClickAt({300, 300});
    EXPECT_THAT(ends, ElementsAre("a", "a", "ac"));
}

TEST_F(InputFieldTest, RefusesWhatTheTypeTheLimitOrTheValidatorForbids)
{
    const std::pair<InputContentType, const char*> cases[] = {{InputContentType::IntegerNumber, "-1253"},
        {InputContentType::DecimalNumber, "-12.53"}, {InputContentType::Alphanumeric, "1a253"}};
    for (const auto& [type, expected] : cases) {
        Field->SetText("");
        Field->SetContentType(type);
        // Holds a second sign, a second point, a letter, an accented letter and a tab. A refused
        // character is skipped and those after it are still taken.
        Type("-1a-2.5.é\t3");
        EXPECT_EQ(Field->GetText(), expected);
    }
    Field->CharacterLimit = 3;
    // Returning 0 drops a character; otherwise the result is what gets inserted, here the capital
    // 32 below. The dropped "b" takes no room in the limit of three, so "D" still fits.
    Field->OnValidateInput = [](const String&, int, char16_t unit) -> char16_t { return unit == 'b' ? 0 : unit - 32; };
    PressKey(KeyCode::A, Control);
    Type("abcdef");
    EXPECT_EQ(Field->GetText(), "ACD");
}

TEST_F(InputFieldTest, APasswordIsNeitherShownNorCopied)
{
    Field->SetContentType(InputContentType::Password);
    Type("secret");
    PressKey(KeyCode::A, Control);
    PressKey(KeyCode::C, Control);
    EXPECT_EQ(Shown(), "******");
    // Holds only if the clipboard is empty when the test begins.
    EXPECT_EQ(Clipboard::Text(), "");
}

TEST_F(InputFieldTest, ACompositionIsShownButCountsOnlyWhenCommitted)
{
    Type("a");
    Input::PostComposition("ni");
    StepFrames();
    // While a composition is open, the key belongs to it and must not delete the "a" before it.
    PressKey(KeyCode::Backspace);
    EXPECT_EQ(Shown(), "ani");
    EXPECT_EQ(Field->GetText(), "a");
    // Committed text takes the place of the composition instead of following it.
    Type("你");
    EXPECT_EQ(Shown(), "a你");
}

TEST_F(InputFieldTest, ASurrogatePairIsNeverSplit)
{
    Field->SetText("a😀b");
    // Positions and limits count UTF-16 units, and the emoji has two: 3 is right after it. With a
    // limit of 2, half of it would fit, so it is left out whole.
    Field->SetCaretPosition(3);
    PressKey(KeyCode::Backspace);
    EXPECT_EQ(Field->GetText(), "ab");
    Field->CharacterLimit = 2;
    Field->SetText("a😀");
    EXPECT_EQ(Field->GetText(), "a");
}

TEST_F(InputFieldTest, TheLabelScrollsToKeepTheCaretInView)
{
    Type("the quick brown fox jumps over the lazy dog");
    EXPECT_TRUE(Shown().EndsWith("lazy dog") && Shown().Length() < 25) << Shown();
    PressKey(KeyCode::Home);
    EXPECT_TRUE(Shown().StartsWith("the quick") && Shown().Length() < 25) << Shown();

    Field->MultiLine = true;
    Field->SetText("");
    for (const char* line : {"one", "two", "three"}) {
        Type(line);
        PressKey(KeyCode::Return);
    }
    // The field has room for two lines, and the caret stands on the empty one after the last line
    // feed.
    EXPECT_EQ(Shown(), "three\n");
    PressKey(KeyCode::UpArrow);
    PressKey(KeyCode::UpArrow);
    // Two lines up is the start of "two", which had scrolled out; the label moves back by just
    // enough to show it.
    Type(">");
    EXPECT_EQ(Shown(), ">two\nthree");
}

} // namespace
} // namespace Zeph::Engine
