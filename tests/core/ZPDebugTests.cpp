/*
 * Registers a few types with the reflection registry, then dumps values and a nested object as
 * text and compares the whole output. The registered fields decide what the dump shows of an
 * object, and their order is the order of its lines.
 */
#include "base/ILRDictionary.h"
#include "base/List.h"
#include "core/diagnostics/ZPDebug.h"
#include "engine/reflect/Boxing.h"
#include "engine/reflect/Registry.h"

#include <gmock/gmock.h>

namespace Zeph {
namespace {

enum class Rank { Low, High };

// Registered without fields, so the dump has nothing to list and shows the full registered name
// inside the braces.
struct Opaque {};

struct Node {
    Rank Level = Rank::High;
    List<String> Names = {"a", "b"};
    ILRDictionary<int, std::vector<float>> Weights;
    std::shared_ptr<Opaque> Hidden = std::make_shared<Opaque>();
    std::shared_ptr<Node> Next;
};

TEST(ZPDebug, DumpsValuesContainersAndFieldsAndEndsOnCycles)
{
    Engine::Registry& registry = Engine::Registry::Global();
    registry.Enum<Rank>("Rank").Value("High", Rank::High);
    registry.Class<Opaque>("Game.Opaque");
    registry.Class<Node>("Game.Node")
        .Field("Level", &Node::Level)
        .Field("Names", &Node::Names)
        .Field("Weights", &Node::Weights)
        .Field("Hidden", &Node::Hidden)
        .Field("Next", &Node::Next);

    EXPECT_EQ(ZPDebug::DumpAsString(nullptr, "h"), "Dump: h\n{\n    null\n}");
    EXPECT_EQ(ZPDebug::DumpAsString(5, "n"), "Dump: n\n{\n    5\n}");

    const auto node = std::make_shared<Node>();
    node->Weights.Set(7, {0.5f});
    // The node now refers to itself. The dump must notice that it is already inside this node and
    // write "..." in place of going on forever.
    node->Next = node;
    EXPECT_EQ(ZPDebug::DumpAsString(Engine::Box(node), "node").ToUtf8(), R"(Dump: node
{
    <Node>{
        Level = High
        Names = [
            0 = a
            1 = b
        ]
        Weights = <ILRDictionary`2>{
            7 = [
                0 = 0.5
            ]
        }
        Hidden = <Opaque>{ Game.Opaque }
        Next = <Node>{ ... }
    }
})");
    // Breaks the cycle of shared pointers; otherwise the node would keep itself alive and never be
    // freed.
    node->Next = nullptr;
}

} // namespace
} // namespace Zeph
