#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace Zeph::Engine {

/// A component that changes the mesh of the graphic on its object while it is enabled.
class MeshEffect : public UIBehaviour, public IMeshModifier {
public:
    /// None when the object has no graphic.
    Ref<Graphic> GetGraphic() const { return GetComponent<Graphic>(); }

    /// Has the mesh built again; for after a change of the effect's settings.
    void SetMeshDirty() const;

protected:
    void OnEnable() override { SetMeshDirty(); }
    void OnDisable() override { SetMeshDirty(); }

    /// The mesh in stream form, in a list that all effects share and that holds until the next call.
    static std::vector<Vertex>& StreamOf(const MeshBuilder& mesh);
};

} // namespace Zeph::Engine
