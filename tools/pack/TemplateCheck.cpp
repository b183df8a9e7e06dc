/*
 * Checks that the path references saved in a template lead to objects and components that exist in
 * it. CheckObject walks the tree and lets the reflected class of each component report its
 * reference fields; CheckReference resolves each one from the root. Doubtful cases pass, so an
 * unregistered component raises no error by itself. An error gains context on its way out: first
 * the reference, then the object and component, then the file.
 */
#include "TemplateCheck.h"

#include "base/Error.h"
#include "base/Json.h"
#include "base/Path.h"
#include "engine/canvas/UIBehaviour.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/ClassOf.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/SavedValues.h"

#include <span>

namespace Zeph::Pack {
namespace {

using namespace Engine;

String NameOf(const Json& node, const String& fallback = {})
{
    return node.contains("name") && node["name"].is_string() ? node["name"].get<String>() : fallback;
}

// The span points into the node, which must outlive it. A missing list, or one that is no array,
// counts as no children.
std::span<const Json> ChildrenOf(const Json& node)
{
    const auto children = node.find("children");
    if (children == node.end() || !children->is_array())
        return {};
    return children->get_ref<const Json::array_t&>();
}

/// The first object at the path, trying every child of a repeated name, as Transform::Find does.
const Json* Find(const Json& node, StringView path)
{
    // An empty path means the starting node, which is also how the recursion ends.
    if (path.empty())
        return &node;
    const StringView first = path.substr(0, path.find('/'));
    // For "a/b" this gives "b". For the last part "b" the sum is 2 but the size 1, and substr
    // would throw for a start past the end; the minimum makes the rest empty instead.
    const StringView rest = path.substr(std::min(first.size() + 1, path.size()));
    for (const Json& child : ChildrenOf(node)) {
        const Json* found = child.is_object() && NameOf(child) == first ? Find(child, rest) : nullptr;
        if (found)
            return found;
    }
    return nullptr;
}

/// Every object has a Transform, and one with a component of the interface toolkit a RectTransform.
bool MayHave(const Json& node, const ClassInfo& wanted)
{
    if (ClassOf<Transform>().IsA(wanted))
        return true;
    const auto components = node.find("components");
    if (components == node.end() || !components->is_object())
        return false;
    // A RectTransform need not be listed among the components: one of the interface toolkit is
    // enough to imply it.
    const bool mayBeRect = ClassOf<RectTransform>().IsA(wanted);
    for (const auto& [name, fields] : components->items()) {
        const ClassInfo* type = Registry::Global().Find(String(name));
        // An unregistered type could be derived from the wanted class, so it counts as a possible
        // match.
        if (!type || type->IsA(wanted) || (mayBeRect && type->IsA(ClassOf<UIBehaviour>())))
            return true;
    }
    return false;
}

void Require(bool condition, const String& text, const String& problem)
{
    if (!condition)
        throw FormatError('"' + text + "\": " + problem);
}

// A reference reads "path" or "path:Component", such as "panel/ok:Button". Values that are not
// strings are left unchecked.
void CheckReference(const Json& root, const Json& reference, const ClassInfo& type)
{
    if (!reference.is_string())
        return;
    const auto text = reference.get<String>();
    const std::vector<String> parts = text.Split(':');
    const Json* found = Find(root, parts.front());
    Require(found != nullptr, text, "there is no object at this path");
    // A field that accepts a SceneObject needs only the object, so no component is looked for.
    if (parts.size() == 1 && ClassOf<SceneObject>().IsA(type))
        return;
    // Without a component name the field's own class is sought. A named one must be that class or
    // derived from it, and a name unknown to the registry gives null and fails below.
    const ClassInfo* wanted = parts.size() == 1 ? &type : Registry::Global().Find(parts.back());
    Require(wanted && wanted->IsA(type) && MayHave(*found, *wanted), text, "there is no such " + type.Name);
}

void CheckObject(const Json& root, const Json& node, const String& place)
{
    if (!node.is_object())
        return;
    // Paths are resolved from the root and not from the object that holds the reference, so the
    // root is passed down unchanged.
    const auto visit = [&](const Json& reference, const ClassInfo& type) { CheckReference(root, reference, type); };
    if (const auto components = node.find("components"); components != node.end() && components->is_object()) {
        for (const auto& [name, value] : components->items()) {
            const ClassInfo* type = Registry::Global().Find(String(name));
            if (!type)
                continue;
            // A component's value is an array when the object has several of that class. A single
            // value is viewed as a span of one, so that one loop serves both.
            const std::span<const Json> instances =
                value.is_array() ? value.get_ref<const Json::array_t&>() : std::span(&value, 1);
            try {
                for (const Json& fields : instances)
                    ForEachSavedReference(*type, fields, visit);
            } catch (const Error& error) {
                throw FormatError(place + ':' + String(name) + ": " + error.Message());
            }
        }
    }
    // The recursion stays outside the try block, so that an error from a child is not given the
    // place of each parent as well.
    for (const Json& child : ChildrenOf(node))
        CheckObject(root, child, place + '/' + NameOf(child));
}

} // namespace

void CheckPathReferences(const String& source, const Json& root)
{
    try {
        // A root without a name, such as the wrapper made for a scene, is called after its file in
        // messages.
        CheckObject(root, root, NameOf(root, Path::GetFileNameWithoutExtension(source)));
    } catch (const Error& error) {
        throw FormatError(source + ": " + error.Message());
    }
}

} // namespace Zeph::Pack
