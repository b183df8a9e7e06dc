/*
 * Binds "UiHost", through which scripts set up the UI and click a part by root and path.
 */
#include "scripts/support/ScriptTest.h"
#include "support/ui/UiTest.h"

namespace Zeph::Testing {
namespace {

const bool Added = AddScriptBindings([](Engine::Registry& registry) {
    registry.Static("UiHost").Method("SetUp", [] { SetUpUi(); }).Method("ClickPart", &ClickPart, {"root", "path"});
});

} // namespace
} // namespace Zeph::Testing
