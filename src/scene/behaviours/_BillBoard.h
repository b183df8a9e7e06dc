#pragma once

#include "engine/object/Transform.h"

namespace Zeph {

/// Turns its object's forward axis towards the camera that was the main one when it started, every frame.
class BillBoardBase : public Engine::Component {
protected:
    /// In the order of `BillBoardType`.
    enum class Facing { ByRotation, ByMove, ByMoveIgnoreY, ByMoveIgnoreX };

    void Start() override;
    void Face(Facing facing);

private:
    Engine::Ref<Engine::Transform> _camera;
};

/// Scenes know the billboard under two names, each with an enumeration of its own.
template <class Name>
class NamedBillBoard final : public BillBoardBase {
public:
    enum class BillBoardType { ByRotation, ByMove, ByMoveIgnoreY, ByMoveIgnoreX };

    BillBoardType Type = BillBoardType::ByRotation;

protected:
    void Update() override { Face(static_cast<Facing>(Type)); }
};

using _BillBoard = NamedBillBoard<struct BillBoardName>;
using _BillBoard_UpdatePerFrame = NamedBillBoard<struct BillBoardPerFrameName>;

} // namespace Zeph
