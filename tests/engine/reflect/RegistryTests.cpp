/*
 * Checks the registry that maps C++ classes to names, bases and callable methods. RegisterLamps
 * declares a small hierarchy on top of the object bindings, and the fixture includes it in the
 * global registry. The tests then look classes up, deliver messages by name, box references and
 * try declarations that must be refused.
 */
#include "engine/reflect/Registry.h"

#include "base/Error.h"
#include "engine/object/Bindings.h"
#include "engine/object/Object.h"
#include "engine/reflect/Boxing.h"
#include "engine/reflect/Messages.h"

#include <gmock/gmock.h>

namespace Zeph::Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// As the first base with data of its own, it normally keeps the Object part of a Lamp from
// starting at the Lamp's address. A cast that fails to adjust the pointer would then show.
struct Padding {
    virtual ~Padding() = default;
    int Unused = 0;
};

struct Lamp : Padding, Object {
    void Say(const String& text) { Said += text; }
    String Flash() { return Said += "*"; }

    String Said;
    int Brightness = 0;
};

struct Torch : Lamp {};
// Left unregistered on purpose: ClassOf must fall back to Torch, its nearest registered base.
struct SecretTorch : Torch {};

void RegisterLamps(Registry& registry)
{
    // Object comes first because the classes below build on it.
    registry.Include(RegisterObjectBindings);
    registry.Object<Lamp>("Lights.Lamp").Message("Say", &Lamp::Say).Method("Flash", &Lamp::Flash);
    // A lambda can stand in for a method if it takes the object first; here it takes the base,
    // Lamp.
    registry.Object<Torch, Lamp>("Torch").Message(
        "Dim", [](const Ref<Lamp>& self, int amount) { self->Brightness -= amount; });
}

class RegistryTest : public testing::Test {
protected:
    RegistryTest() { _registry.Include(RegisterLamps); }

    Registry& _registry = Registry::Global();
};

TEST_F(RegistryTest, FindsClassesByNameAndAnObjectsNearestRegisteredClass)
{
    // A second Include must do nothing, since declaring a registered class again throws.
    _registry.Include(RegisterLamps);
    const ClassInfo& torch = _registry.Get<Torch>();
    EXPECT_EQ(_registry.Find("Lamp"), torch.Base);
    EXPECT_EQ(_registry.Find("Lights.Lamp"), torch.Base);
    EXPECT_EQ(_registry.Find("Candle"), nullptr);
    EXPECT_TRUE(torch.IsA(_registry.Get<Object>()));
    EXPECT_FALSE(torch.Base->IsA(torch));
    EXPECT_EQ(&_registry.ClassOf(SecretTorch()), &torch);
}

TEST_F(RegistryTest, MessagesReachTheMethodsOfTheClassAndItsBases)
{
    Torch torch;
    EXPECT_TRUE(DeliverMessage(torch, "Say", "hi"));
    // Flash takes no argument and returns a value; the message drops both the argument and the
    // result.
    EXPECT_TRUE(DeliverMessage(torch, "Flash", "ignored"));
    EXPECT_TRUE(DeliverMessage(torch, "Dim", 3));
    EXPECT_FALSE(DeliverMessage(torch, "Explode"));
    // An unknown name gives false, but a known one with an argument of the wrong type throws, and
    // Brightness stays at 0 - 3.
    EXPECT_THROW(DeliverMessage(torch, "Dim", "3"), InvalidCastError);
    EXPECT_EQ(torch.Said, "hi*");
    EXPECT_EQ(torch.Brightness, -3);
}

TEST_F(RegistryTest, ABoxedObjectComesOutAsAnyOfItsClasses)
{
    const Ref<Lamp> lamp = New<Lamp>();
    // Boxed as plain Object, yet it unboxes by its actual class: Lamp works, the derived Torch
    // doesn't.
    const Any boxed = Box(Ref<Object>(lamp));
    EXPECT_EQ(Unbox<Ref<Lamp>>(boxed), lamp);
    EXPECT_THROW(Unbox<Ref<Torch>>(boxed), InvalidCastError);
    EXPECT_THROW(Unbox<int>(Any()), NullReferenceError);
}

TEST_F(RegistryTest, AFaultyDeclarationIsRefusedByName)
{
    ClassBuilder<Lamp> lamp = _registry.Extend<Lamp>();
    const auto refused = ThrowsMessage<InvalidOperationError>(HasSubstr("Lights.Lamp.Bad"));
    // The four cases are a parameter given no name, a name without a parameter, a lambda that
    // doesn't take the object first, and a property made from a method with an argument. Each
    // error must name the full member.
    EXPECT_THAT([&] { lamp.Method("Bad", &Lamp::Say); }, refused);
    EXPECT_THAT([&] { lamp.Method("Bad", &Lamp::Flash, {"extra"}); }, refused);
    EXPECT_THAT([&] { lamp.Method("Bad", [](int) {}); }, refused);
    EXPECT_THAT([&] { lamp.Property("Bad", &Lamp::Say); }, refused);
    EXPECT_THROW(_registry.Object<Lamp>("Again"), InvalidOperationError);
}

} // namespace
} // namespace Zeph::Engine
