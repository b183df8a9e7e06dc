/*
 * Binds a set of small native types and one static class, "Probes.Probe", so that scripts can pass
 * values, references, callbacks, objects and errors across the boundary in both directions. The
 * initialiser at the end hands over a single function, which registers the types first and then
 * the static class in two halves, one for values and one for callbacks. State that outlives a call
 * sits in the variables that are bound by address: the kept animal here, and the callback, numbers
 * and note from the header.
 */
#include "scripts/host/Probe.h"

#include "base/Bytes.h"
#include "base/DateTime.h"
#include "base/Format.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Boxing.h"
#include "engine/reflect/Registry.h"
#include "scripthost/adaptors/Interfaces.h"
#include "scripts/support/ScriptTest.h"

#include <algorithm>
#include <map>
#include <thread>

namespace Zeph::Probes {
namespace {

using namespace Engine;

// The underlying type is signed and the values start at -1, so Calm is 0 and Glad is 1. Grim shows
// whether the sign survives the crossing.
enum class Mood : int8_t { Grim = -1, Calm, Glad };

struct Span {
    int Start = 0;
    String Label;
};

// Count starts at 7 rather than 0, so a default Order can be told from zeroed memory. Parts holds
// further Orders by value, so copying one copies its whole tree.
struct Order {
    int Count = 7;
    std::optional<String> Remark;
    Span Time;
    std::vector<Order> Parts;
};

struct Purse {
    int Coins = 0;
};

class ISpeaker {
public:
    virtual ~ISpeaker() = default;
    virtual String Speak() const = 0;
};

// The Counted base raises Alive on construction and lowers it on destruction, which lets a script
// see through the static property whether a native animal is still held.
struct Animal : Counted {
    explicit Animal(String name) : Name(std::move(name)) {}
    virtual ~Animal() = default;

    String Name;
    Purse Savings;
    List<int> Scores;
    Action<int> Fed;
    Action<> Woke;
    Any Tag;
};

// ISpeaker is the second base, so its part of the object has another address than the Animal part.
// Casts between the two must go through the type system, not through a raw pointer.
struct Dog final : Animal, ISpeaker {
    using Animal::Animal;
    String Speak() const override { return Name + " barks"; }
};

// Has no registration of its own: scripts meet it only as an ISpeaker, from Speaker(false).
struct Echo final : ISpeaker {
    String Speak() const override { return "echo"; }
};

using Filter = Delegate<bool(String, int&), struct FilterName>;

// A shared owner that scripts set as Animal's static field "Kept". While it holds an animal, that
// animal stays counted in Alive.
std::shared_ptr<Animal> kept;

void RegisterTypes(Registry& registry)
{
    registry.Enum<Mood>("Probes.Mood").Value("Grim", Mood::Grim).Value("Calm", Mood::Calm).Value("Glad", Mood::Glad);
    // Double takes its Order by reference and changes it in place, so a default Count of 7 becomes
    // 14.
    registry.Record<Order>("Probes.Order")
        .Field("Count", &Order::Count)
        .Field("Remark", &Order::Remark)
        .Field("Time", &Order::Time)
        .Field("Parts", &Order::Parts)
        .Method("Double", [](Order& self) { self.Count *= 2; });
    // The factory sets the label to "made", which tells a Span built through it from a default
    // one. Shift changes the Span it is called on.
    registry.Struct<Span>("Probes.Order.Span")
        .Factory(
            [](int start) {
                return Span{start, "made"};
            },
            {"start"})
        .Field("Start", &Span::Start)
        .Field("Label", &Span::Label)
        .Method("Shift", [](Span& self, int by) { self.Start += by; }, {"by"});
    // No constructor is bound here. Scripts get a Purse as an animal's Savings or as the argument
    // that Lend passes.
    registry.Class<Purse>("Probes.Purse").Field("Coins", &Purse::Coins);
    registry.Interface<ISpeaker>("Probes.ISpeaker").Method("Speak", &ISpeaker::Speak);
    // AddScore puts a negative score at the front and others at the end: with 5 in the list, -1
    // gives -1, 5 and 8 gives 5, 8. CountMeals adds a handler that refers to the animal without
    // owning it, so the handler must not be called once the animal is gone. Woke is bound as an
    // event, and Wake raises it from the native side.
    registry.Class<Animal>("Probes.Animal")
        .Constructor<String>({"name"})
        .Field("Name", &Animal::Name)
        .ReadOnlyField("Savings", &Animal::Savings)
        .Field("Scores", &Animal::Scores)
        .Field("Fed", &Animal::Fed)
        .Event("Woke", &Animal::Woke)
        .Field("Tag", &Animal::Tag)
        .Indexer([](const Animal& self, int index) { return self.Scores.Get(index); },
            [](Animal& self, int index, int score) { self.Scores.Set(index, score); }, {"index"})
        .Method("Wake", [](Animal& self) { self.Woke(); })
        .Method("AddScore",
            [](Animal& self, int score) { self.Scores.Insert(score < 0 ? 0 : self.Scores.Count(), score); }, {"score"})
        .Method("CountMeals", [](Animal& self) { self.Fed += [&self](int food) { self.Savings.Coins += food; }; })
        .Method("ToString", [](const Animal& self) { return self.Name; })
        .StaticProperty("Alive", [] { return Counted::Alive.load(); })
        .StaticField("Kept", &kept);
    registry.Class<Dog, Animal>("Probes.Dog").Implements<ISpeaker>().Constructor<String>({"name"});
    // The native signature has a plain int&; the word "out" in the parameter text marks its
    // direction.
    registry.DelegateType<Filter>("Probes.Filter", {"text", "out length"});
}

// The parameter texts carry more than names: "this", "ref", "out", "params" and default values are
// written there as in a C# declaration, and must agree with the native parameter in the same
// position.
void RegisterValues(StaticBuilder probe)
{
    // Tail adds !bytes.empty() to the start, which is 1 for bytes and 0 for none. So 5, 6, 7 gives
    // 6, 7, and an empty span gives an empty result instead of starting past its end.
    probe
        .Method("Scalars",
            [](bool a, char16_t b, int8_t c, uint16_t d, int64_t e, uint64_t f, float g, double h) {
                return Format("{0} {1} {2} {3} {4} {5} {6} {7}", a, b, c, d, e, f, g, h);
            },
            {"a", "b", "c", "d", "e", "f", "g", "h"})
        .Method("Describe", [](int value) { return Format("int {0}", value); }, {"value"})
        .Method("Describe",
            [](StringArg text, Mood mood, float scale) {
                // The mood is printed as its number, so a call with the text alone passes Grim and
                // prints -1 for it.
                return Format("{0} {1} {2}", text, static_cast<int>(mood), scale);
            },
            {"this text", "mood = Grim", "scale = 0.5f"})
        .Method("Format",
            [](const String& format, const std::vector<Any>& values) { return FormatList(format, values); },
            {"format", "params values"})
        .Method("Swap",
            [](int& number, String& text, Vector3& point) {
                // The point must be filled before the other two change. With 4 and "ab" it becomes
                // (4, 2, 0), and then the number is -4 and the text "ab!".
                point = {number, text.Length(), 0};
                number = -number;
                text += "!";
            },
            {"number", "ref text", "out point"})
        .Method("Scale", [](Vector3 point, Color by) { return point * by.g; }, {"point", "by"})
        .Method("Maybe",
            [](std::optional<int> number, const std::optional<String>& text) {
                // The last element repeats whether the number was there, so an absent number can
                // be told from a 0.
                return std::tuple(text, number, number.has_value());
            },
            {"number", "text"})
        .Method("Tomorrow", [](DateTime time) { return time.AddSeconds(86400); }, {"time"})
        .Method("Copy", [](const Order& order) { return order; }, {"order"})
        .Method("Reverse", [](std::vector<String>& texts) { std::reverse(texts.begin(), texts.end()); }, {"texts"})
        .Method("Tail", [](ByteSpan bytes) { return Bytes(bytes.begin() + !bytes.empty(), bytes.end()); }, {"bytes"})
        .Method("Flip",
            [](std::vector<bool> flags) {
                // The vector came by value, so flipping it leaves the caller's flags alone.
                flags.flip();
                return flags;
            },
            {"flags"})
        .Method("Invert",
            [](const std::map<int, String>& names) {
                std::map<String, int> numbers;
                // The map is walked in ascending order of keys, so for a repeated name the highest
                // number wins: 1 and 2 both named "a" give "a" with 2.
                for (const auto& [number, name] : names)
                    numbers[name] = number;
                return numbers;
            },
            {"names"})
        .Method("Tally",
            [](const ILRDictionary<int, List<int>>& rows) {
                // The loop changes only the lists inside the rows. Rows are removed and added
                // after it, so the keys don't change while they are walked.
                for (const int key : rows.Keys())
                    rows.Get(key).Add(key);
                rows.Remove(2);
                // The count is taken after the removal and before the new row is in: rows 1 and 2
                // leave a count of 1.
                rows.Add(9, {rows.Count()});
            },
            {"rows"})
        .Method("Boxed",
            [] {
                return Box(Span{3, "boxed"});
            })
        .Method("NameOf", [](const Any& animal) { return Unbox<std::shared_ptr<Animal>>(animal)->Name; }, {"animal"});
}

void RegisterCallbacks(StaticBuilder probe)
{
    // The three fields are bound by address, so scripts and native code work on the same
    // variables. Adder captures its amount by value, because the function it returns outlives the
    // call.
    probe.Field("Callback", &Callback)
        .Field("Numbers", &Numbers)
        .Field("Note", &Note)
        .Method("Adder", [](int amount) -> Func<int, int> { return [amount](int value) { return value + amount; }; },
            {"amount"})
        .Method("Ask",
            [](const Filter& filter) {
                int length = 0;
                // The length counts only if the filter returns true; a filter that sets 4 and
                // returns false still gives -1.
                return filter("four", length) ? length : -1;
            },
            {"filter"})
        .Method("Lend",
            [](const Action<Purse&>& borrower) {
                // The purse lives on this stack frame, so the borrower may use the reference only
                // during the call. The coins are read afterwards to show that its changes reached
                // this very object.
                Purse purse;
                borrower(purse);
                return purse.Coins;
            },
            {"borrower"})
        .Method("Run", [](const Action<>& action) { action(); }, {"action"})
        .Method("Catch",
            [](const Action<>& action) -> String {
                try {
                    action();
                } catch (const ArgumentError& error) {
                    // Expects an ArgumentError with an inner error, since Inner() is used
                    // unchecked. Other exceptions pass through to the caller.
                    return error.Message() + "|" + error.Inner()->Summary() + "|" + error.StackTrace();
                }
                return {};
            },
            {"action"})
        .Method("Fail",
            [](int kind) {
                // A negative kind throws an exception from outside the Error family. Other kinds
                // are cast without a range check, so pass a value of ErrorKind.
                if (kind < 0)
                    throw std::runtime_error("from a library");
                const Error cause("cause");
                Error(static_cast<ErrorKind>(kind), "failed", &cause).Throw();
            },
            {"kind"})
        .Method("OnThreads",
            [](const Action<String>& action, int count, const Action<>& meanwhile) {
                // Starts at the number of threads before either runs, so the loop below can't see
                // 0 too early.
                std::atomic<int> running = 2;
                // Each thread passes "0" up to count - 1, so a count of 3 makes six calls in no
                // fixed order between the threads.
                const auto work = [&] {
                    for (int i = 0; i < count; ++i)
                        action(ToString(i));
                    --running;
                };
                // Declared after what the work refers to, so both threads are joined before those
                // locals go, even if meanwhile throws.
                const std::jthread first(work), second(work);
                while (running > 0)
                    meanwhile();
            },
            {"action", "count", "meanwhile"})
        .Method("Repeat", [](const String& text) { return text + text; }, {"text"})
        .AnyThread()
        .Method("RunHere", [](const Action<>& action) { action(); }, {"action"})
        .AnyThread()
        .Method("Speaker",
            [](bool isDog) -> std::shared_ptr<ISpeaker> {
                // The Dog is also an Animal and counts in Alive; the Echo does not.
                if (isDog)
                    return std::make_shared<Dog>("Rex");
                return std::make_shared<Echo>();
            },
            {"isDog"})
        .Method("Hear", [](const ISpeaker& speaker) { return speaker.Speak(); }, {"speaker"})
        .Method("Compare",
            [](const std::shared_ptr<IComparable>& left, const Any& right) { return left->CompareTo(right); },
            {"left", "right"});
}

// Exists for its initialiser, which runs before main and only stores the function. The
// registration itself happens when the test bindings are included.
const bool registered = Testing::AddScriptBindings([](Registry& registry) {
    RegisterTypes(registry);
    RegisterValues(registry.Static("Probes.Probe"));
    RegisterCallbacks(registry.Static("Probes.Probe"));
});

} // namespace
} // namespace Zeph::Probes
