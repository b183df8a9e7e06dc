#pragma once

#include "engine/math/Matrix4.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Component.h"

namespace Zeph::Engine {

/// Where a scene object is, and its place in the hierarchy. Angles are in degrees. Main thread.
class Transform : public Component {
public:
    Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(FromEuler(angles)); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vector3 angles) { SetRotation(FromEuler(angles)); }
    /// The product of the scales down from the root, whatever the rotations between them.
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    /// By Euler angles about its own axes.
    void Rotate(Vector3 angles) { SetLocalRotation(_localRotation * FromEuler(angles)); }
    void LookAt(Vector3 target) { SetRotation(LookRotation(target - Position())); }

    /// From this object's space to its parent's.
    Matrix4 LocalMatrix() const;
    Matrix4 LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    Vector3 TransformPoint(Vector3 point) const;
    /// An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 point) const;

    Ref<Transform> Parent() const { return _parent; }
    /// Makes it the last child, or a root. Throws an invalid-operation error for its own descendant and for a parent
    /// that is being destroyed; an object that is being destroyed stays where it is.
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
    Ref<Transform> Root() { return _parent ? _parent->Root() : this; }
    /// True for itself too.
    bool IsChildOf(const Ref<Transform>& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws an index error.
    Ref<Transform> GetChild(int index) const;
    /// Valid until the hierarchy changes.
    std::span<Transform* const> Children() const { return _children; }
    /// The descendant at a path of names such as "Panel/Ok", active or not; itself for an empty path.
    Ref<Transform> Find(StringArg path);

    int SiblingIndex() const;
    /// An index outside the siblings means the last place.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }

    /// Changes whenever it or a descendant is moved, resized, reordered, activated or deactivated.
    uint64_t SubtreeVersion() const { return _subtreeVersion; }
    /// Changes the version here and above, for a change of anything else that a canvas draws from.
    void MarkChanged();

    /// Null for a plain transform.
    virtual RectTransform* AsRect() { return nullptr; }

private:
    friend class RectTransform;
    friend class SceneObject;

    std::vector<Transform*>& Siblings() const;
    void Link(Transform* parent);
    void Unlink();

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition{};
    Quaternion _localRotation = {1, 0, 0, 0};
    Vector3 _localScale{1};
    uint64_t _subtreeVersion = 0;
};

} // namespace Zeph::Engine
