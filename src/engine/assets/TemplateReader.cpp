/*
 * Turns JSON into a template in two passes. Build walks the tree, creates objects and components,
 * and queues each component with a pointer to its JSON. Fill then sets the saved fields, and
 * Resolve finds what they refer to anywhere in the finished tree. A finished template joins a list
 * together with its count of references, which DestroyUnused later compares with the current one.
 */
#include "engine/assets/TemplateReader.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Json.h"
#include "engine/assets/AssetSource.h"
#include "engine/object/RectTransform.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/SavedValues.h"

namespace Zeph::Engine {
namespace {

/// The parts of a template refer to each other, so its count of references never falls to 0. It is unused when the
/// count is back at what it was when the template was made.
struct Tracked {
    Ref<SceneObject> Root;
    int OwnReferences;
};

// Never freed, so that no reference in it is released by static destruction at exit.
auto& templates = *new std::vector<Tracked>();

// Adds up the counts of all objects and components below the root. The references that the
// component list itself holds are in every result alike, so they cancel out when two results are
// compared.
int CountReferences(const SceneObject& root)
{
    int count = 0;
    for (const SceneObject* object : root.Subtree())
        count += object->GetHandle()->Count;
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(true))
        count += component.Handle()->Count;
    return count;
}

void Require(bool condition, const String& place, const String& problem)
{
    if (!condition)
        throw FormatError(place + ": " + problem);
}

// An object has its transform from the start, so a Transform entry yields the existing one instead
// of adding a second.
Ref<Component> AddComponent(SceneObject& object, const ClassInfo& type)
{
    if (&type == &ClassOf<RectTransform>())
        return object.MakeRectTransform();
    if (&type == &ClassOf<Transform>())
        return object.GetTransform();
    return object.AddComponent(type);
}

String NameOf(const Json& node, const String& fallback)
{
    return node.contains("name") && node["name"].is_string() ? node["name"].get<String>() : fallback;
}

} // namespace

Ref<SceneObject> TemplateReader::Read(const AssetSource& source, const Json& root)
{
    const Ref<SceneObject> object = SceneObject::CreateTemplate(NameOf(root, source.Name()));
    try {
        // The reader must end with this block: its queue holds a reference to each component,
        // which would otherwise be in the count taken below.
        TemplateReader reader(source, *object);
        reader.Build(*object, root, object->Name());
        reader.Fill();
    } catch (...) {
        // Releasing `object` would not be enough, since the parts of the half-built template may
        // already refer to each other.
        DestroyImmediate(object);
        throw;
    }
    // The list's reference takes the place of `object` in the count.
    const int ownReferences = CountReferences(*object);
    templates.push_back({object, ownReferences});
    return object;
}

void TemplateReader::DestroyUnused()
{
    // Drops the entries whose template is gone, including those that the loop below destroyed in
    // an earlier call.
    std::erase_if(templates, [](const Tracked& tracked) { return !tracked.Root || !tracked.Root->IsTemplate(); });
    for (const Tracked& tracked : templates) {
        // If the count was 7 when the template was made, one holder outside makes it 8 and the
        // template stays; back at 7 it is destroyed.
        if (CountReferences(*tracked.Root) <= tracked.OwnReferences)
            DestroyImmediate(tracked.Root);
    }
}

void TemplateReader::Build(SceneObject& object, const Json& node, const String& place)
{
    Require(node.is_object(), place, "expected a JSON object");
    for (const auto& [key, value] : node.items()) {
        if (key == "name") {
            // Only checked here: the object got its name when it was created, where NameOf passes
            // over a name that is not a text.
            Require(value.is_string(), place, "\"name\" must be a text");
        } else if (key == "active") {
            Require(value.is_boolean(), place, "\"active\" must be true or false");
            object.SetActive(value.get<bool>());
        } else if (key == "layer") {
            Require(value.is_number_unsigned() && value.get<uint64_t>() < 32, place, "\"layer\" must be from 0 to 31");
            object.SetLayer(value.get<int>());
        } else {
            Require(key == "components" || key == "children", place, Format("unknown key \"{0}\"", key));
        }
    }
    // Components come before children whatever the order of the keys, because a RectTransform
    // entry may change the transform that the children are attached to.
    if (node.contains("components"))
        AddComponents(object, node["components"], place);
    if (node.contains("children"))
        AddChildren(object, node["children"], place);
}

void TemplateReader::AddComponents(SceneObject& object, const Json& components, const String& place)
{
    Require(components.is_object(), place, "\"components\" must be a JSON object");
    for (const auto& [name, value] : components.items()) {
        const ClassInfo* type = Registry::Global().Find(name);
        Require(type && type->IsA(ClassOf<Component>()), place, Format("\"{0}\" is not a component", name));
        // A single value is treated as an array of one. An array of three adds three components of
        // the class, and an empty one adds none.
        const std::span<const Json> instances =
            value.is_array() ? value.get_ref<const Json::array_t&>() : std::span(&value, 1);
        // The pointer stays valid because the JSON outlives the reader. For a child Button of
        // Menu, the place reads like "Menu/Button:Zeph.Engine.AudioSource".
        for (const Json& fields : instances)
            _unfilled.push_back({AddComponent(object, *type), &fields, place + ':' + name});
    }
}

void TemplateReader::AddChildren(SceneObject& object, const Json& children, const String& place)
{
    Require(children.is_array(), place, "\"children\" must be an array");
    for (const Json& node : children) {
        const Ref<SceneObject> child = SceneObject::CreateTemplate(NameOf(node, {}));
        // Attached before it is built, so that after an error further down it is already part of
        // the tree that Read destroys.
        child->GetTransform()->SetParent(object.GetTransform(), false);
        Build(*child, node, place + '/' + child->Name());
    }
}

void TemplateReader::Fill()
{
    const auto resolve = [this](const Json& reference, const ClassInfo& type) { return Resolve(reference, type); };
    for (const auto& [target, fields, place] : _unfilled) {
        // Outside the try block, as its message already begins with the place.
        Require(!!target, place, "another component of this object needs a RectTransform");
        try {
            ReadSavedFields(*target, *fields, resolve);
        } catch (const std::exception& exception) {
            throw FormatError(place + ": " + Error::From(exception).Message());
        }
    }
}

Ref<Object> TemplateReader::Resolve(const Json& reference, const ClassInfo& type) const
{
    // A text refers to something within this template; every other form, null included, is left to
    // the source.
    if (!reference.is_string())
        return _source.Resolve(reference, type);

    const auto text = reference.get<String>();
    const std::vector<String> parts = text.Split(':');
    // The path starts at the template's root, not at the object whose field is being filled.
    const Ref<Transform> found = _root.GetTransform()->Find(parts.front());
    Require(!!found, '"' + text + '"', "there is no object at this path");
    if (parts.size() == 1 && ClassOf<SceneObject>().IsA(type))
        return found->GetSceneObject();

    // "Panel/Button:Zeph.Engine.AudioSource" names the class to look for, while "Panel/Button"
    // alone takes it from the field's type. A named class that does not fit the field is refused
    // just like a missing component.
    const ClassInfo* wanted = parts.size() == 1 ? &type : Registry::Global().Find(parts.back());
    const Ref<Component> component =
        wanted && wanted->IsA(type) ? found->GetSceneObject()->GetComponent(*wanted) : nullptr;
    Require(!!component, '"' + text + '"', "there is no such " + type.Name);
    return component;
}

} // namespace Zeph::Engine
