#pragma once

#include "engine/render/material/ShaderSource.h"

#include <map>

namespace Zeph::Engine {

/// The programs made from one shader file, whose form `ShaderSource` describes. Main thread only.
class Shader final : public Asset {
public:
    /// Compiles every pass, and throws a format error when the text is faulty.
    explicit Shader(std::string_view text);

    /// A built-in shader, or none. "UI/Default" and "Sprites/Default" blend "_MainTex" times "_Color" times the vertex
    /// colour, "Unlit/Texture" draws the same opaque, and "Hidden/Copy" copies "_MainTex".
    static Ref<Shader> Find(const String& name);

    /// The name that the source gives, if any, whatever the file is called.
    const String& Name() const override { return _source.Name.IsEmpty() ? Asset::Name() : _source.Name; }

    const ShaderSource& Source() const { return _source; }
    int PassCount() const { return static_cast<int>(_source.FragmentCode.size()); }

    /// Null when the shader has no such property.
    const ShaderSource::Property* FindProperty(PropertyId id) const;

    /// The program of a valid pass; bit i of `keywords` enables the source's keyword i. A variant that does not
    /// compile is logged once and gives 0.
    DeviceId Prepare(int pass, uint32_t keywords);

private:
    struct Variant {
        DeviceHandle Program;
        bool Failed = false;
    };

    DeviceId Compile(int pass, uint32_t keywords) const;

    ShaderSource _source;
    std::map<std::pair<int, uint32_t>, Variant> _variants;
};

} // namespace Zeph::Engine
