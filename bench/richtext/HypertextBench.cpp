/*
 * Measures how parsing rich text scales with its length and what a hypertext label costs to
 * rebuild beside a plain one. LineOf repeats a piece of markup until the line holds the wanted
 * number of items, and the parsing benchmarks run at 100 and 1000 items so that the goals can
 * compare the two.
 */
#include "engine/reflect/Registry.h"
#include "richtext/Bindings.h"
#include "richtext/elements/ElementMarkup.h"
#include "richtext/hypertext/HyperlinkText.h"
#include "support/CanvasStage.h"
#include "support/Goals.h"
#include "support/ui/UiTest.h"

namespace Zeph {
namespace {

using namespace Engine;

/// A line of as many items as the benchmark's argument, from a piece that holds `itemsInPiece`.
String LineOf(const benchmark::State& state, const String& piece, int itemsInPiece)
{
    String line;
    // With 4 items in a piece, an argument of 100 gives 25 copies and 1000 gives 250. An argument
    // that is not a multiple is rounded up to a whole piece.
    for (int64_t items = 0; items < state.range(0); items += itemsInPiece)
        line += piece;
    return line;
}

void ParseHypertext(benchmark::State& state)
{
    const EmojiTable table("\n1f600\t1\t0");
    const String line = LineOf(state, "hi 😀 {0x02|30#a=icon} {0x01##ff0000#b=link} <material=u>under</material> ", 4);
    HyperTextParser parser;
    Bench::Measure(state, [&] { parser.ParseText(line, {24, Color::White(), &table}); });
}
BENCHMARK(ParseHypertext)->Arg(100)->Arg(1000);

void CutLabels(benchmark::State& state)
{
    const String line = LineOf(state, "hi <img=icon/gold><tab 4> <http param=1>link</http> <img=a size=9,9>", 4);
    Bench::Measure(state, [&] { benchmark::DoNotOptimize(RichTextHelperExtension::CutPieces(line)); });
}
BENCHMARK(CutLabels)->Arg(100)->Arg(1000);

template <class Label>
void Rebuild(benchmark::State& state)
{
    // Benchmark functions are entered more than once, so the setup hides in a static. Each Label
    // type instantiates its own, so it runs once per type.
    [[maybe_unused]] static const bool isSetUp =
        (Testing::SetUpUi(), Registry::Global().Include(RegisterRichTextBindings), true);
    const Ref<Canvas> stage = Testing::CreateStage();
    const Ref<Label> label = Testing::Add<Label>(stage, {0, 0, 400, 400});
    label->SetText(
        "The northern gate holds for now, but we need more archers before nightfall. 北门暂时守住了，天黑前需要援军。");
    Bench::Measure(state, [&] {
        // Marked dirty before each rebuild, so that no iteration finds the label up to date.
        label->SetVerticesDirty();
        label->Rebuild();
    });
    DestroyImmediate(stage->GetSceneObject());
}
BENCHMARK(Rebuild<Text>)->Name("RebuildPlainText");
BENCHMARK(Rebuild<HyperlinkText>)->Name("RebuildHypertext");

// Ten times the items may take up to 15 times as long: linear work passes, while quadratic work
// would take about 100 times.
const bool goals = Bench::RatioGoal("ParseHypertext/1000", "ParseHypertext/100", 15) &&
    Bench::RatioGoal("CutLabels/1000", "CutLabels/100", 15) &&
    Bench::RatioGoal("RebuildHypertext", "RebuildPlainText", 1.5);

} // namespace
} // namespace Zeph
