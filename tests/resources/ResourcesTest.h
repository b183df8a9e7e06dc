/*
 * Gives the resource tests an engine with the resource types registered, a captured log and a
 * content folder to pack and load from. Tests build prefabs with Needing, load them through
 * ZPResources and check with OpenBundles which bundles stay open.
 */
#pragma once

#include "engine/assets/TextAsset.h"
#include "engine/reflect/Registry.h"
#include "resources/Bindings.h"
#include "resources/ZPResources.h"
#include "resources/bundles/ZpResUnit.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestContent.h"

#include <gmock/gmock.h>

namespace Zeph {

/// A component whose templates depend on other assets.
struct Needs : Engine::Component {
    std::vector<Engine::Ref<Engine::Object>> Assets;
};

class ResourcesTest : public Testing::EngineTest {
protected:
    ResourcesTest()
    {
        Engine::Registry::Global().Include(RegisterResourcesBindings);
        Engine::Registry::Global().Component<Needs>("Needs").Saved("Assets", &Needs::Assets);
    }

    /// The JSON of a scene object that refers to those assets.
    static std::string Needing(const std::vector<std::string>& paths)
    {
        // Two paths a and b give the list {"asset":"a"},{"asset":"b"}. Paths are inserted as they
        // are, so they must not contain quotes or backslashes.
        std::string references;
        for (const std::string& path : paths)
            references += (references.empty() ? "" : ",") + (R"({"asset":")" + path + "\"}");
        return R"({"components":{"Needs":{"Assets":[)" + references + "]}}}";
    }

    static std::vector<String> OpenBundles()
    {
        std::vector<String> names;
        for (const auto& entry : ZpResData::CachedBundle)
            names.push_back(entry.first);
        // Sorted so that tests can compare the names with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    static String Text(const char* path) { return ZPResources::Load<Engine::TextAsset>(path)->Text(); }

    Testing::LogCapture _log;
    Testing::TestContent _content;
};

} // namespace Zeph
