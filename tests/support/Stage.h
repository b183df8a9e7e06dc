#pragma once

#include "engine/render/Camera.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace Zeph::Testing {

/// A main camera at z = -10 that looks along +z at the origin and shows one world unit to the screen pixel.
Engine::Ref<Engine::Camera> AddFlatCamera();

/// A square that faces that camera, with a material of its own.
Engine::Ref<Engine::MeshRenderer> AddSquare(Engine::Vector3 centre, float side, Engine::Color color,
    const Engine::Ref<Engine::Shader>& shader = Engine::Shader::Find("Unlit/Texture"));

} // namespace Zeph::Testing
