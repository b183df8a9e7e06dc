/*
 * Keeps each transform's position, rotation and scale relative to its parent and works out world
 * values by walking the parent chain on demand, so nothing derived is cached. The world setters
 * convert into the parent's space and go through the local setters, which raise the version here
 * and on the ancestors when a value differs. A transform with a parent sits in that parent's child
 * list; a root sits in the scene's shared list. Unlink and Link move it between lists, and
 * SetParent wraps them with pose keeping and notifications.
 */
#include "engine/object/Transform.h"

#include "base/Error.h"
#include "base/Numeric.h"
#include "base/ScratchList.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"

#include <algorithm>

namespace Zeph::Engine {
namespace {

// A zero divisor gives 0 instead of infinity: (4, 3, 1) by (2, 0, 1) is (2, 0, 1).
Vector3 Divide(Vector3 value, Vector3 by)
{
    for (int i = 0; i < 3; ++i)
        value[i] = by[i] != 0 ? value[i] / by[i] : 0;
    return value;
}

} // namespace

void Transform::SetLocalPosition(Vector3 position)
{
    // The exchange stores the new value and yields the old, so setting an equal position leaves
    // the versions alone.
    if (std::exchange(_localPosition, position) != position)
        MarkChanged();
}

void Transform::SetLocalRotation(Quaternion rotation)
{
    // Tested before normalizing, so that handing back the stored value cannot alter its last bits
    // and count as a change.
    if (rotation == _localRotation)
        return;
    // Unit length is what lets the conjugate stand in for the inverse in SetRotation and
    // InverseTransformPoint.
    rotation = glm::normalize(rotation);
    if (std::exchange(_localRotation, rotation) != rotation)
        MarkChanged();
}

void Transform::SetLocalScale(Vector3 scale)
{
    if (std::exchange(_localScale, scale) != scale)
        MarkChanged();
}

Vector3 Transform::Position() const
{
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const
{
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion rotation)
{
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::LossyScale() const
{
    return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

Matrix4 Transform::LocalMatrix() const
{
    Matrix4 matrix = glm::mat4_cast(_localRotation);
    // Scaling the columns of the rotation applies the scale first, then the rotation, as
    // TransformPoint does.
    for (int i = 0; i < 3; ++i)
        matrix[i] *= _localScale[i];
    matrix[3] = Vector4(_localPosition, 1);
    return matrix;
}

Matrix4 Transform::LocalToWorldMatrix() const
{
    return _parent ? _parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vector3 Transform::TransformPoint(Vector3 point) const
{
    // Works from the innermost space outwards. With a child at (1, 0, 0) under an unrotated parent
    // at (10, 0, 0) of scale 2, the child's origin becomes 1, then 10 + 1 * 2 = 12 on x.
    for (const Transform* step = this; step; step = step->_parent)
        point = step->_localPosition + step->_localRotation * (point * step->_localScale);
    return point;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const
{
    // The ancestors are undone first, from the root down, the reverse of TransformPoint.
    if (_parent)
        point = _parent->InverseTransformPoint(point);
    return Divide(glm::conjugate(_localRotation) * (point - _localPosition), _localScale);
}

void Transform::SetParent(const Ref<Transform>& newParent, bool worldPositionStays)
{
    Transform* parent = newParent.Get();
    // A template root has no parent yet is missing from the scene's roots, so a null parent must
    // still go through for it.
    if (IsDying() || IsDestroyed() || (parent == _parent && !_owner->_isTemplateRoot))
        return;
    // IsChildOf also holds for the object itself. A cycle would keep every walk up the parents
    // from ending.
    if (parent && (parent->IsChildOf(this) || parent->IsDying()))
        throw InvalidOperationError("'" + parent->Name() + "' cannot become the parent of '" + Name() + "'.");

    struct Pose {
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale;
    };
    // Read before Unlink, while the old parents still determine the world pose.
    const std::optional<Pose> kept =
        worldPositionStays ? std::optional<Pose>({Position(), Rotation(), LossyScale()}) : std::nullopt;
    SceneObject& self = *_owner;
    const Ref<SceneObject> oldParent = self.Parent();
    Unlink();
    // Cleared before Link, which would otherwise leave a new root out of the scene's list.
    self._isTemplateRoot = false;
    Link(parent);

    ScratchList<Ref<SceneObject>> resized;
    if (RectTransform* rect = AsRect()) {
        if (worldPositionStays)
            rect->KeepSize();
        rect->Place(resized);
    }
    // Comes after Link, since the setters convert into the space of the new parent.
    if (kept) {
        SetPosition(kept->Position);
        SetRotation(kept->Rotation);
        SetLocalScale(parent ? Divide(kept->Scale, parent->LossyScale()) : kept->Scale);
    }

    // Callbacks start only once links and pose are settled, so they see the final hierarchy.
    const Ref<SceneObject> adopter = self.Parent();
    ScratchList<SceneObject*> moved;
    self.AppendSubtree(moved, true);
    self.RefreshActivity();
    for (SceneObject* object : moved)
        object->Notify(&Component::OnParentChanged);
    RectTransform::TellResized(resized);
    for (const Ref<SceneObject>& changed : {oldParent, adopter}) {
        if (changed)
            changed->Notify(&Component::OnChildrenChanged);
    }
}

bool Transform::IsChildOf(const Ref<Transform>& ancestor) const
{
    return this == ancestor.Get() || (_parent && _parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::GetChild(int index) const
{
    return At(_children, index);
}

Ref<Transform> Transform::Find(StringArg pathArgument)
{
    const StringView path = pathArgument;
    if (path.empty())
        return this;
    const StringView first = path.substr(0, path.find('/'));
    // For "Panel/Ok" this leaves "Ok". Without a slash the start is clamped to the path's end, and
    // the empty rest makes the child return itself.
    const StringView rest = path.substr(std::min(first.size() + 1, path.size()));
    for (Transform* child : _children) {
        // Siblings may share a name: if the rest is not found under one, the next is tried.
        if (Ref<Transform> found = child->Name() == first ? child->Find(rest) : nullptr)
            return found;
    }
    return nullptr;
}

int Transform::SiblingIndex() const
{
    // Equals the number of siblings when this is not in the list, which SetSiblingIndex checks
    // for.
    return static_cast<int>(std::find(Siblings().begin(), Siblings().end(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index)
{
    std::vector<Transform*>& siblings = Siblings();
    const int count = static_cast<int>(siblings.size());
    const int from = SiblingIndex();
    const int to = index < 0 || index >= count ? count - 1 : index;
    if (from == count || from == to)
        return;
    // The target is the index after removal: moving A to 2 in A, B, C, D gives B, C, A, D.
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, this);
    MarkChanged();
    if (_parent)
        _parent->_owner->Notify(&Component::OnChildrenChanged);
}

void Transform::MarkChanged()
{
    for (Transform* step = this; step; step = step->_parent)
        ++step->_subtreeVersion;
}

std::vector<Transform*>& Transform::Siblings() const
{
    return _parent ? _parent->_children : Scene::RootTransforms();
}

void Transform::Link(Transform* parent)
{
    _parent = parent;
    if (parent || !_owner->_isTemplateRoot)
        Siblings().push_back(this);
    MarkChanged();
}

void Transform::Unlink()
{
    // Must precede clearing the parent, so that the old ancestors' versions change; Link marks the
    // new ones.
    MarkChanged();
    // From the back, where what was made or moved last lies.
    std::vector<Transform*>& siblings = Siblings();
    // A template root may be in no list, hence the check. The base of a reverse iterator lies one
    // element further on, so it is advanced first.
    if (const auto found = std::find(siblings.rbegin(), siblings.rend(), this); found != siblings.rend())
        siblings.erase(std::next(found).base());
    _parent = nullptr;
}

} // namespace Zeph::Engine
