/*
 * Types lines out against the clock. SetLines stores the lines and fits the pace; Update then
 * derives from the time since the line began how many characters are due, redraws when that
 * exceeds the number shown, and moves on after the pause.
 */
#include "ui/texts/SubTitle.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Unicode.h"
#include "engine/host/Time.h"

#include <climits>

namespace Zeph {

using namespace Engine;

void SubTitle::SetLines(const std::vector<String>& lines, float maxTime, float waitTime)
{
    Label->GetSceneObject()->SetActive(true);
    _lines = lines;
    _waitTime = waitTime;
    float characters = 0;
    for (const String& line : lines)
        characters += static_cast<float>(line.Length());
    const float pauses = static_cast<float>(lines.size()) * waitTime;
    // Two lines of 10 characters with pauses of 1 and a `maxTime` of 4 leave 2 seconds for 20
    // characters, so an interval of 0.15 falls to 0.1. It is not raised when there is time to
    // spare.
    if (characters > 0 && maxTime < pauses + Interval * characters)
        Interval = std::max(0.0f, (maxTime - pauses) / characters);

    const Color color = Label->GetColor();
    const auto byte = [](float part) { return std::clamp(TruncateToInt(part * 255), 0, 255); };
    // Alpha is left out, as Reveal appends 00 for it.
    _hexRgb = Format("{0:X2}{1:X2}{2:X2}", byte(color.r), byte(color.g), byte(color.b));
    SwitchTo(0);
}

void SubTitle::Update()
{
    if (_lines.empty())
        return;
    const int length = _lines[_index].Length();
    const int due = Interval > 0 ? CeilToInt((Time::Now() - _startTime) / Interval) : INT_MAX;
    // A long frame may step over the last character's turn.
    if (std::min(due, length) > _count)
        Reveal(std::min(due, length));
    // `due` has to pass the length, not just reach it, so the last character gets its full
    // interval before the pause is counted.
    if (due <= length)
        return;
    _waited += Time::DeltaTime();
    if (_waited > _waitTime && _index + 1 < _lines.size())
        SwitchTo(_index + 1);
}

void SubTitle::SwitchTo(size_t index)
{
    _index = index;
    _waited = 0;
    _startTime = Time::Now();
    _count = 0;
    Label->SetText({});
}

void SubTitle::Reveal(int count)
{
    _count = count;
    const String& line = _lines[_index];
    // Moves the cut past a low surrogate, so that a pair is not split between the shown and the
    // hidden part.
    const int cut = count + (count < line.Length() && Unicode::IsLowSurrogate(line[count]));
    // The rest is there but transparent, so that the layout does not move.
    Label->SetText(line.Substring(0, cut) + Format("<color=#{0}00>{1}</color>", _hexRgb, line.Substring(cut)));
}

} // namespace Zeph
