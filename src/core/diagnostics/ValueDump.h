#pragma once

#include "base/Any.h"

namespace Zeph {

namespace Engine {
struct ClassInfo;
struct Member;
struct TypeInfo;
} // namespace Engine

/// The body of a ZPDebug dump: walks a value through the registry, one level of indentation deep. Main thread only.
class ValueDump {
public:
    explicit ValueDump(const Any& value);

    const String& Text() const { return _text; }

private:
    /// Each of these continues the current line and ends with a line feed.
    void Write(const Engine::TypeInfo& type, const void* value);
    void WriteAny(const Any& value);
    void WriteList(const Engine::TypeInfo& type, const void* list);
    void WriteMap(const Engine::TypeInfo& type, const void* map);
    void WriteInstance(const Engine::ClassInfo& declared, void* instance);
    void WriteField(const Engine::Member& field, void* instance);

    /// Writes the lines of `writeContent` one level deeper, between two brackets.
    void Nest(StringView brackets, const void* identity, const std::function<void()>& writeContent);
    void StartLine();
    void StartEntry(const String& label);

    String _text;
    /// The containers that are being written, outermost first.
    std::vector<const void*> _open;
};

} // namespace Zeph
