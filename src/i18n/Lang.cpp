/*
 * Translates keys through the tables of the installed sources. Lookups meet in `Lookup`, which
 * takes `LangTable::Lock`, searches the tables of the current language and leaves a miss to
 * `ResolveMissing`. Server messages and database texts are first taken apart, and their pieces
 * then go the same way. The state lies in one object that is read and written under that lock,
 * except for `Sources`, which the main thread uses without it. `Init` must have run and the
 * service must be enabled before a lookup gives anything but its key.
 */
#include "i18n/Lang.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/StringMap.h"
#include "engine/host/Log.h"
#include "i18n/LangDef.h"
#include "i18n/LangSource.h"
#include "i18n/arabic/RightToLeft.h"

#include <algorithm>

namespace Zeph::I18n::Lang {
namespace {

using Policy = TranslationMissingResolvingType;

// Each level of a message can multiply the length of the one below.
constexpr int MaxMessageDepth = 32;
// 16,777,216 characters, measured as the total length of the arguments times the number of
// placeholders.
constexpr int64_t MaxMessageLength = 1 << 24;

// The starting values turn lookups off three times over: not initialised, not enabled, and in
// Simplified Chinese. Each alone makes `Lookup` return the key.
struct State {
    Policy Missing = Policy::Fallback;
    bool HasInited = false;
    bool Enabled = false;
    bool IsRight2Left = false;
    String Code = "zh";
    String Country = "cn";
    std::vector<Engine::Ref<LangSource>> Sources;
    // What lookups search, in the order of `Sources`.
    std::vector<std::shared_ptr<const LangTable>> Tables;
    /// The right-to-left translations given out in visual order, with their reading order.
    StringMap<String> Turned;
};

// Never destroyed: a receive thread may still look up while the process exits.
State& state = *new State();

/// A bound on `Turned`, which translations filled with arguments could otherwise grow without end.
constexpr size_t MostTurned = 4096;

// Runs under the lock.
void RememberTurned(const String& visual, const String& reading)
{
    // A text that turning leaves unchanged needs no entry; `ReadingOrderOf` gives nothing for it.
    if (visual == reading)
        return;
    // Forgets everything at once when full, so a text still on screen may lose its reading order
    // until it is looked up again.
    if (state.Turned.size() >= MostTurned)
        state.Turned.clear();
    state.Turned.insert_or_assign(visual, reading);
}

// Returns a copy made before the lock is released, so no caller holds a reference into the state.
template <class T>
T Read(const T& field)
{
    const std::lock_guard lock(LangTable::Lock);
    return field;
}

// Locks for a single field. Fields that must agree with each other need one lock around them all,
// as in `SetCurrentLangCode`.
template <class T>
void Write(T& field, const T& value)
{
    const std::lock_guard lock(LangTable::Lock);
    field = value;
}

/// Whether a right-to-left translation comes in visual order, as the text layout wants it, or as its table holds it.
enum class Order { Visual, Reading };

// The three functions below run under the lock.

String GetByLangCode(const String& key, const String& langCode, Order order)
{
    if (key.IsEmpty())
        return {};
    // Several sources may share a language. The first that holds the key decides, even with an
    // empty text, which the callers then treat as missing.
    for (const auto& table : state.Tables) {
        if (table->LangCode != langCode)
            continue;
        const auto entry = table->Texts.find(key);
        if (entry == table->Texts.end())
            continue;
        // The flag belongs to the current language and not to the table, so a fallback text in
        // English is turned as well.
        if (!state.IsRight2Left || order == Order::Reading)
            return entry->second;
        String visual = ApplyRTLfix(entry->second);
        RememberTurned(visual, entry->second);
        return visual;
    }
    return {};
}

bool AnyTableHas(const String& key)
{
    return std::any_of(
        state.Tables.begin(), state.Tables.end(), [&](const auto& table) { return table->Texts.contains(key); });
}

String ResolveMissing(const String& key, Policy policy, Order order)
{
    switch (policy) {
    case Policy::Empty:
        return {};
    case Policy::Warnning:
        // Tells a key that some language has, only not this one, from a key that no table knows.
        // For code "fr" and an unknown key "k" it gives "<!-Missing key [fr]:[k]-!>".
        return Format("<!-Missing {0} [{1}]:[{2}]-!>", AnyTableHas(key) ? "translation" : "key", state.Code, key);
    case Policy::Fallback: {
        const String base = LangDef::GetLangCodeWithoutRegion(state.Code);
        // For "zh_hant" and the like the key itself, being Chinese, is preferred to an English
        // text.
        if (base == u"zh")
            return key;
        // "pt_br" tries "pt", then "en", then gives the key. A code without a region was already
        // searched by the caller, so that step is skipped.
        String text = base == state.Code ? String() : GetByLangCode(key, base, order);
        if (text.IsEmpty())
            text = GetByLangCode(key, u"en", order);
        return text.IsEmpty() ? key : text;
    }
    }
    // Reached only by a number outside the enumeration, since each case returns.
    throw Error("Undefine translationMissingResolving type: " + ToString(static_cast<int>(policy)));
}

String Lookup(const String& key, std::optional<Policy> policy, Order order = Order::Visual)
{
    // Held through the search, so that the code, the tables and the direction all come from the
    // same moment.
    const std::lock_guard lock(LangTable::Lock);
    if (!state.HasInited || !state.Enabled || LangDef::IsSimpleChinese(state.Code))
        return key;
    const auto translate = [&](const String& cleanKey) {
        String text = GetByLangCode(cleanKey, state.Code, order);
        if (text.IsEmpty())
            text = ResolveMissing(cleanKey, policy.value_or(state.Missing), order);
        return text;
    };
    // Carriage returns are not part of a key: "a\r\nb" is looked up as "a\nb". A miss under
    // `Fallback` also gives the text without them.
    return key.View().find(u'\r') == StringView::npos ? translate(key) : translate(key.Replace('\r', u""));
}

// Looks at the two end characters only. An array passes, but `ReadMessage` refuses it, and the
// text is then looked up whole.
bool IsJson(const String& text)
{
    return (text.StartsWith('{') && text.EndsWith('}')) || (text.StartsWith('[') && text.EndsWith(']'));
}

String TextOf(const Json& value)
{
    if (value.is_null())
        return {};
    return value.is_string() ? value.get<String>() : ToJsonText(value);
}

/// A server message. Script code and servers know it under this spelling.
struct JsonTranslantionFormat {
    String Text;
    std::vector<String> Args;
};

JsonTranslantionFormat ReadMessage(const String& jsonStr)
{
    const Json json = ParseJson(jsonStr);
    if (!json.is_object())
        throw FormatError("A message is a JSON object.");
    // A missing "text" counts as empty. An argument that is an object turns back into JSON text,
    // which `TranslateMessage` can then read as a nested message.
    JsonTranslantionFormat message{TextOf(json.value("text", Json()))};
    for (const Json& argument : json.value("args", Json()))
        message.Args.push_back(TextOf(argument));
    return message;
}

String TranslateMessage(const String& jsonStr, int depth)
{
    if (jsonStr.IsEmpty())
        return jsonStr;
    // Past the depth limit even JSON is taken as a plain key, which ends the recursion.
    if (!IsJson(jsonStr) || depth > MaxMessageDepth)
        return Lookup(jsonStr, Policy::Fallback);
    try {
        const JsonTranslantionFormat message = ReadMessage(jsonStr);
        Engine::Log::Info("text: " + message.Text);
        String text = TranslateMessage(message.Text, depth + 1);
        if (message.Args.empty())
            return text;
        // Each brace might insert every argument, so the product is an upper estimate of what they
        // add. Three braces and 6,000,000 characters of arguments count as 18,000,000, which is
        // over the limit. Without braces the arguments still count once.
        const int64_t placeholders = std::count(text.begin(), text.end(), u'{');
        int64_t argumentLength = 0;
        std::vector<FormatArg> args;
        for (const String& argument : message.Args) {
            const String translated = TranslateMessage(argument, depth + 1);
            argumentLength += translated.Length();
            if (argumentLength * std::max<int64_t>(placeholders, 1) > MaxMessageLength)
                throw FormatError("The message is too long.");
            args.emplace_back(translated);
        }
        return FormatList(text, args);
    } catch (const Error&) {
        // Inner levels catch their own errors, so a bad argument falls back by itself and the
        // message around it is still filled.
        return Lookup(jsonStr, Policy::Fallback);
    }
}

bool IsRTL(const String& code)
{
    return code == u"ar" || code == u"he" || code == u"ur";
}

struct DatabaseText {
    String Key;
    String Arguments;
};

/// The two parts of the first line that reads "LangKey(key)_LangArgs(arguments)". Neither is empty, and each is as
/// long as it can be, the key first.
std::optional<DatabaseText> ReadDatabaseText(const String& text)
{
    constexpr StringView Head = u"LangKey(";
    constexpr StringView Middle = u")_LangArgs(";
    for (const String& line : text.Split('\n')) {
        const int head = line.IndexOf(Head);
        const int end = line.LastIndexOf(')');
        if (head < 0 || end < 1)
            continue;
        const size_t key = head + Head.size();
        // Stopping short of the last ')' leaves at least one character for the arguments. In
        // "LangKey(k)_LangArgs(a,b)" the key starts at 8, the middle at 9, the arguments at 20 and
        // the last ')' stands at 23, giving "k" and "a,b".
        const size_t middle = line.View().substr(0, end - 1).rfind(Middle);
        if (middle == StringView::npos || middle <= key)
            continue;
        const size_t arguments = middle + Middle.size();
        return DatabaseText{line.View().substr(key, middle - key), line.View().substr(arguments, end - arguments)};
    }
    return std::nullopt;
}

} // namespace

void Init(const List<Engine::Ref<LangSource>>& langSources)
{
    if (HasInited()) {
        Engine::Log::Warning("The Lang has inited, needn't init again.");
        return;
    }
    if (!langSources || langSources.IsEmpty())
        throw Error("langSouce[] is null");

    state.Sources = langSources.ToVector();
    // Empty references are dropped, since the loop below calls into each source.
    std::erase_if(state.Sources, [](const auto& source) { return !source; });
    std::vector<std::shared_ptr<const LangTable>> tables;
    for (const auto& source : state.Sources)
        tables.push_back(source->Table());
    Write(state.Tables, tables);
    Engine::Log::Info(Format("Lang2.Init: sourceCount = {0}", tables.size()));
    // Set last: until then lookups return their keys instead of searching tables that are not in
    // place.
    SetHasInited(true);
}

void Reload()
{
    // Cleared first, so that lookups give plain keys and not missing-text results while the tables
    // go. The language and the enabled flag stay.
    SetHasInited(false);
    Write(state.Tables, {});
    state.Sources.clear();
}

String Get(const String& key)
{
    return Lookup(key, std::nullopt);
}

String GetInReadingOrder(const String& key)
{
    return Lookup(key, std::nullopt, Order::Reading);
}

String Get(const String& key, const std::vector<Any>& args)
{
    // Without arguments the text is not formatted, and a "{0}" in it stays as it is.
    if (args.empty())
        return Get(key);
    String visual = FormatList(Get(key), std::span<const Any>(args));
    // The filled text differs from the bare translation that `Get` remembered, so it is filled a
    // second time in reading order and remembered as a pair of its own.
    if (IsRight2Left()) {
        const String reading = FormatList(GetInReadingOrder(key), std::span<const Any>(args));
        const std::lock_guard lock(LangTable::Lock);
        RememberTurned(visual, reading);
    }
    return visual;
}

std::optional<String> ReadingOrderOf(const String& shown)
{
    const std::lock_guard lock(LangTable::Lock);
    const auto found = state.Turned.find(shown);
    return found == state.Turned.end() ? std::nullopt : std::optional<String>(found->second);
}

String TranslateJsonString(const String& jsonStr)
{
    return TranslateMessage(jsonStr, 0);
}

String TranslateFromDB(const String& text)
{
    std::optional<DatabaseText> parts = text.Contains(u"LangKey") ? ReadDatabaseText(text) : std::nullopt;
    if (!parts)
        return text;
    const std::vector<String> pieces = parts->Arguments.Split(',');
    // Shifts the placeholders to count from 0, as the tables' keys do. The order must rise: "{1}"
    // becomes "{0}" before "{2}" becomes "{1}"; the other way round both would end as "{0}".
    for (size_t i = 0; i < pieces.size(); ++i)
        parts->Key = parts->Key.Replace("{" + ToString(i + 1) + "}", "{" + ToString(i) + "}");
    return Get(parts->Key, std::vector<Any>(pieces.begin(), pieces.end()));
}

bool HasKey(const String& key)
{
    const std::lock_guard lock(LangTable::Lock);
    return AnyTableHas(key);
}

String GetFormatLangCode(const String& lang)
{
    std::vector<String> parts = lang.ToLower().Split('_');
    // Keeps two parts at most: "zh_hant_tw" is cut to "zh_hant", while "en" stays one part.
    parts.resize(std::min<size_t>(parts.size(), 2));
    return LangDef::ConvertChineseLangCode(String::Join('_', parts));
}

String CurrentLangCode()
{
    return Read(state.Code);
}

void SetCurrentLangCode(const String& langCode)
{
    const std::lock_guard lock(LangTable::Lock);
    // Setting the same code again also leaves a direction set through `SetIsRight2Left` in place.
    if (state.Code == langCode)
        return;
    // The code and the direction change under one lock, so no lookup sees the new language with
    // the old direction.
    state.Code = langCode;
    state.IsRight2Left = IsRTL(langCode);
}

void SetCurrentLangCountry(const String& country)
{
    Write(state.Country, country);
}

bool Enabled()
{
    return Read(state.Enabled);
}

void SetEnabled(bool enabled)
{
    Write(state.Enabled, enabled);
}

bool HasInited()
{
    return Read(state.HasInited);
}

void SetHasInited(bool hasInited)
{
    Write(state.HasInited, hasInited);
}

Policy HowToResolveTranslationMissing()
{
    return Read(state.Missing);
}

void SetHowToResolveTranslationMissing(Policy policy)
{
    Write(state.Missing, policy);
}

bool IsRight2Left()
{
    return Read(state.IsRight2Left);
}

void SetIsRight2Left(bool isRight2Left)
{
    Write(state.IsRight2Left, isRight2Left);
}

const std::vector<Engine::Ref<LangSource>>& Sources()
{
    // Refers into the state itself; `Init` and `Reload` change the vector behind it.
    return state.Sources;
}

} // namespace Zeph::I18n::Lang
