/*
 * Packs small assets made on the spot, loads them through ZPResources and compares what arrives
 * with the settings written beside them. The first test covers a sprite with its meta file and a
 * font, the second feeds damaged data to the loaders of several types. Content has to be added
 * before Load, because Load packs it.
 */
#include "SceneTest.h"

#include "base/File.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/render/Mesh.h"
#include "engine/render/texture/Sprite.h"
#include "engine/text/TextGenerator.h"

namespace Zeph {
namespace {

using namespace Engine;
using ImportTest = SceneTest;

TEST_F(ImportTest, SpritesAndFontsLoadWithTheirSettings)
{
    content.Add("Panel.png", std::string(AsText(New<Texture2D>(16, 8)->EncodeToPng())));
    content.Add("Panel.png.meta", R"({"Border": [4,1,2,3], "Wrap": "Repeat"})");
    content.Add(
        "Bold.ttf", std::string(AsText(File::ReadAllBytes("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"))));
    Load("{}");

    const Ref<Sprite> sprite = ZPResources::Load<Sprite>("Panel");
    // The border 4,1,2,3 counts left, bottom, right and top in pixels of a 16 x 8 texture: 4/16,
    // 1/8, 1 - 2/16 and 1 - 3/8.
    EXPECT_EQ(sprite->InnerUv(), Vector4(0.25f, 0.125f, 0.875f, 0.625f));
    EXPECT_EQ(sprite->GetTexture()->Wrap, TextureWrapMode::Repeat);

    const TextSettings bold{.Font = ZPResources::Load<Font>("Bold")};
    const TextSettings plain{.Font = BuiltInAssets::Load<Font>("Arial.ttf")};
    EXPECT_TRUE(plain.Font == Font::BuiltIn());
    EXPECT_GT(TextGenerator::GetPreferredWidth("mmm", bold), TextGenerator::GetPreferredWidth("mmm", plain));
    EXPECT_EQ(TextGenerator::GetPreferredWidth("汉", bold), 14);
}

TEST_F(ImportTest, ACorruptAssetIsNamedInItsError)
{
    const std::tuple<std::string, std::string, const ClassInfo*> cases[] = {{"a.png", "\x89PNG", &ClassOf<Sprite>()},
        {"b.shader", "#pragma fragment\nnonsense", &ClassOf<Shader>()}, {"c.ttf", "nonsense", &ClassOf<Font>()},
        {"d.mat", R"({"Shader": {"builtin": "UI/Default"}, "Properties": {"_Colour": 1}})", &ClassOf<Material>()},
        {"e.mat", "[]", &ClassOf<Material>()}, {"f.mesh", R"({"Triangles": [0,1,2]})", &ClassOf<Mesh>()}};
    for (const auto& [file, data, type] : cases)
        content.Add(file, data);
    Load("{}");
    for (const auto& [file, data, type] : cases) {
        // The asset name is the file name without its extension, "a" for a.png. A failed load
        // yields null instead of throwing, and the file is named only in the log.
        EXPECT_FALSE(ZPResources::Load(*type, file.substr(0, 1), false));
        EXPECT_THAT(TakeLog(LogType::Error).at(0).ToUtf8(), testing::HasSubstr(file));
    }
}

} // namespace

} // namespace Zeph
