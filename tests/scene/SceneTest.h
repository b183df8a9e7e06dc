#pragma once

#include "engine/object/Transform.h"
#include "engine/reflect/Registry.h"
#include "resources/ZPResources.h"
#include "scene/Bindings.h"
#include "support/PixelTest.h"
#include "support/Stage.h"
#include "support/TestContent.h"

namespace Zeph {

/// A 200 x 200 screen whose main camera shows the world about the origin, a unit to the pixel.
class SceneTest : public Testing::PixelTest {
protected:
    SceneTest()
    {
        Engine::Registry::Global().Include(RegisterSceneBindings);
        content.Add("Square.mesh", R"({"Vertices": [[-20,-20,0], [-20,20,0], [20,20,0], [20,-20,0]],
            "Uv2": [[0,0], [0,1], [1,1], [1,0]], "Triangles": [0,1,2, 2,3,0]})");
        content.Add("Red.mat", R"({"Shader": {"asset": "Shaders/Model"}, "Properties": {"_Color": "#FF0000"}})");
    }

    /// Packs the template as "Subject", with the project's content and whatever the test has added, and instantiates
    /// it.
    Engine::Ref<Engine::SceneObject> Load(const std::string& json)
    {
        content.Add("Subject.prefab", json);
        content.PackWithProjectContent();
        return root = ZPResources::LoadInstance("Subject");
    }

    template <class T = Engine::Transform>
    Engine::Ref<T> At(const char* path) const
    {
        return root->GetTransform()->Find(path)->GetComponent<T>();
    }

    /// The components of a square of 40 x 40, to be put among others.
    static std::string Square(const std::string& material = "Red")
    {
        return R"("MeshFilter": {"SharedMesh": {"asset": "Square"}}, "MeshRenderer": {"SharedMaterials": [{"asset": ")" +
            material + R"("}]})";
    }

    Testing::TestContent content;
    Engine::Ref<Engine::Camera> camera = Testing::AddFlatCamera();
    Engine::Ref<Engine::SceneObject> root;
};

inline testing::Matcher<Engine::Vector3> IsNear(float x, float y, float z)
{
    return testing::Truly([=](Engine::Vector3 actual) { return glm::distance(actual, {x, y, z}) < 0.01f; });
}

} // namespace Zeph
