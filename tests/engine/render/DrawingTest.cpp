/*
 * Renders small scenes and checks them by reading pixels back. The fixture's flat camera gives
 * known pixel positions, so a test places coloured squares, sprites or meshes, steps a frame and
 * compares colours or counts pixels. Changes made between frames show which setting outranks
 * another. Other tests follow data around the drawing: images decoded at once or later, linked
 * programs kept on disk, render textures, material copies and input that must be refused. Those on
 * the program cache replace the device to imitate a new run of the engine.
 */
#include "base/BackgroundQueue.h"
#include "engine/object/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/device/Device.h"
#include "engine/render/device/GlesDevice.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "support/LogCapture.h"
#include "support/PixelTest.h"
#include "support/SmallDisk.h"
#include "support/Stage.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace Zeph::Engine {
namespace {

using namespace Testing;

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

/// The camera shows the world from (-100, -100) to (100, 100), a unit to the pixel.
class DrawingTest : public PixelTest {
protected:
    // World (x, y) lands on pixel (x + 100, y + 100), which is how the positions read in the tests
    // are found.
    Ref<Camera> camera = AddFlatCamera();
};

TEST_F(DrawingTest, NearOpaqueHidesFarAndBackFacesAreCulled)
{
    // Red covers pixels 50 to 110 across and green 90 to 150, so at 100 they overlap and the
    // nearer red must win although green is drawn from a later object.
    AddSquare({-20, 0, 1}, 60, Red);
    AddSquare({20, 0, 2}, 60, Green);
    // The blue square is nearest and fills the view, but it is turned to show its back. At (100,
    // 190), beyond the other two, black proves that it was culled.
    AddSquare({0, 0, 0}, 200, Blue)->GetTransform()->SetLocalEulerAngles({0, 180, 0});
    StepFrames(1);
    EXPECT_THAT(Pixel(100, 100), IsColor(255, 0, 0));
    EXPECT_THAT(Pixel(140, 100), IsColor(0, 255, 0));
    EXPECT_THAT(Pixel(100, 190), IsColor(0, 0, 0));
}

TEST_F(DrawingTest, TransparentGoesByOrderThenQueueThenDistance)
{
    // Both squares cover the centre, so whichever is drawn last shows. At first distance decides,
    // and the near red one comes last.
    const auto near = AddSquare({0, 0, 1}, 50, Red, Shader::Find("Sprites/Default"));
    const auto far = AddSquare({0, 0, 2}, 50, Green, Shader::Find("Sprites/Default"));
    StepFrames(1);
    EXPECT_THAT(Pixel(100, 100), IsColor(255, 0, 0));
    // A later queue puts the far green square on top; the sorting order set below outranks the
    // queue in turn.
    far->SharedMaterial()->SetRenderQueue(3001);
    StepFrames(1);
    EXPECT_THAT(Pixel(100, 100), IsColor(0, 255, 0));
    near->SortingOrder = 1;
    StepFrames(1);
    EXPECT_THAT(Pixel(100, 100), IsColor(255, 0, 0));
}

TEST_F(DrawingTest, CamerasKeepToTheirViewportsLayersAndDepths)
{
    AddSquare({}, 200, Red);
    AddSquare({}, 100, Green)->GetSceneObject()->SetLayer(5);
    // Mask 1 is layer 0 alone, so the green square on layer 5 is left to the inset, whose mask is
    // 1 << 5.
    camera->CullingMask = 1;
    const Ref<Camera> inset = AddFlatCamera();
    inset->CullingMask = 1 << 5;
    inset->BackgroundColor = Blue;
    // The upper right quarter, pixels 100 to 199 both ways. (99, 99) is therefore the main
    // camera's, (100, 100) the inset's background and (150, 150) its centre.
    inset->Viewport = {0.5f, 0.5f, 0.5f, 0.5f};
    StepFrames(1);
    EXPECT_THAT(Pixel(99, 99), IsColor(255, 0, 0));
    EXPECT_THAT(Pixel(100, 100), IsColor(0, 0, 255));
    EXPECT_THAT(Pixel(150, 150), IsColor(0, 255, 0));

    // Clearing depth alone keeps the colours of the main camera, so red shows where blue was.
    inset->ClearFlags = CameraClearFlags::Depth;
    StepFrames(1);
    EXPECT_THAT(Pixel(100, 100), IsColor(255, 0, 0));
    // Now the inset is drawn first and the main camera paints over it.
    inset->Depth = -1;
    StepFrames(1);
    EXPECT_THAT(Pixel(150, 150), IsColor(255, 0, 0));
}

TEST_F(DrawingTest, ScreenConversionsAgreeWithThePicture)
{
    // Perspective, an off-centre viewport and a tilt, so that an error in one part of the
    // conversion can't hide behind symmetry.
    camera->Orthographic = false;
    camera->Viewport = {0.1f, 0.2f, 0.9f, 0.6f};
    camera->GetTransform()->SetLocalEulerAngles({10, -15, 0});
    const Vector3 position(3, 2, 15);
    AddSquare(position, 1, Red);
    StepFrames(1);

    const Vector3 point = camera->WorldToScreenPoint(position);
    EXPECT_THAT(Pixel(static_cast<int>(point.x), static_cast<int>(point.y)), IsColor(255, 0, 0));
    // The red spot must be small, or hitting it would say little about how exact the point is.
    EXPECT_LT(CountPixels({0, 0, 200, 200}, IsColor(255, 0, 0)), 50);
    // The way back works because the point carries its depth in z.
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(point), position), 1e-3f);
}

TEST_F(DrawingTest, SpriteShowsItsRectangleUprightAfterAPngRoundTrip)
{
    const auto painted = New<Texture2D>(2, 2);
    // Rows run from the bottom up, so the right column is red below green and the left one is
    // blue.
    painted->SetPixels32({Blue, Red, Blue, Green});
    // The odd size must give way to that of the loaded image.
    const auto loaded = New<Texture2D>(111, 222);
    loaded->LoadImage(painted->EncodeToPng(), true);
    // Point filtering keeps the blue column from bleeding into the sprite.
    loaded->Filter = FilterMode::Point;
    const auto renderer = SceneObject::Create()->AddComponent<SpriteRenderer>();
    // The rectangle picks the right column, 1 by 2 pixels. At 0.1 pixels per unit it becomes 10 by
    // 20, starting at pixel (100, 100): 100 red pixels below, 100 green above. Half alpha over
    // black gives 128.
    renderer->SetSprite(New<Sprite>(loaded, Rect{1, 0, 1, 2}, Vector2(0, 0), 0.1f));
    renderer->SetColor({1, 1, 1, 0.5f});
    StepFrames(1);
    EXPECT_EQ(CountPixels({100, 100, 10, 10}, IsColor(128, 0, 0)), 100);
    EXPECT_EQ(CountPixels({0, 0, 200, 200}, IsColor(0, 128, 0)), 100);
    EXPECT_THROW(loaded->GetPixel(0, 0), InvalidOperationError);

    // A frame in which nothing changed must upload no mesh or texture again.
    const Device::Counters before = Device::Work();
    StepFrames(1);
    EXPECT_EQ(Device::Work().MeshUploads + Device::Work().TextureUploads, before.MeshUploads + before.TextureUploads);
}

TEST_F(DrawingTest, AnImageDecodedLaterDrawsAsOneDecodedAtOnce)
{
    // Below and above the size that another thread decodes.
    for (const int size : {4, 300}) {
        SCOPED_TRACE(size);
        // Widened before multiplying so the product is computed as size_t. The first half of the
        // rows, the lower one, turns red and the rest stays blue.
        std::vector<Color32> rows(static_cast<size_t>(size) * size, Color32(0, 0, 255, 255));
        std::fill_n(rows.begin(), rows.size() / 2, Color32(255, 0, 0, 255));
        const auto painted = New<Texture2D>(size, size);
        painted->SetPixels32(rows);
        const Bytes file = painted->EncodeToPng();
        Bytes damaged = file;
        damaged.resize(damaged.size() / 2);

        // One capture per size, so the error expected from one round isn't counted in the next.
        const LogCapture log;
        const auto renderer = SceneObject::Create()->AddComponent<SpriteRenderer>();
        for (const bool markNonReadable : {false, true}) {
            const auto loaded = New<Texture2D>(1, 1);
            loaded->LoadImageLater(file, markNonReadable);
            // The size is known before the pixels are needed, which lets the sprite below be built
            // at once.
            EXPECT_EQ(loaded->Width(), size);
            // Dividing by size / 100 makes the sprite 100 units wide for either size, so the same
            // pixels can be read: (150, 125) in the lower half, (150, 175) in the upper.
            renderer->SetSprite(
                New<Sprite>(loaded, Rect{0, 0, float(size), float(size)}, Vector2(0, 0), size / 100.0f));
            StepFrames(1);
            EXPECT_THAT(Pixel(150, 125), IsColor(255, 0, 0));
            EXPECT_THAT(Pixel(150, 175), IsColor(0, 0, 255));
            if (markNonReadable)
                EXPECT_THROW(loaded->GetPixel(0, 0), InvalidOperationError);
            else
                EXPECT_EQ(Color32(loaded->GetPixel(0, 0)), Color32(255, 0, 0, 255));
        }
        EXPECT_THAT(log.Errors(), testing::IsEmpty());

        // Only the header is read at once; the rest of the damage shows when the pixels are needed.
        const auto loaded = New<Texture2D>(1, 1);
        loaded->LoadImageLater(damaged);
        EXPECT_EQ(loaded->Height(), size);
        renderer->SetSprite(New<Sprite>(loaded, Rect{0, 0, float(size), float(size)}, Vector2(0, 0), size / 100.0f));
        StepFrames(1);
        // A damaged image draws as white and logs one error instead of stopping the frame.
        EXPECT_THAT(Pixel(150, 125), IsColor(255, 255, 255));
        EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("The image is damaged.")));
        // Eight bytes hold just the PNG signature and no header, so this fails at the call.
        EXPECT_THROW(loaded->LoadImageLater(Bytes(damaged.begin(), damaged.begin() + 8)), FormatError);
        // Otherwise this sprite would remain in the picture of the next size.
        DestroyImmediate(renderer->GetSceneObject());
    }
}

TEST_F(DrawingTest, LinkedProgramsAreKeptForTheNextRunAndADamagedOneIsCompiledAgain)
{
    const std::string folder = Writable.Path() + "/ShaderCache";
    AddSquare({}, 50, Red);
    // What the files are, by inode: a file that is written again is replaced.
    const auto drawAndList = [&] {
        StepFrames(1);
        EXPECT_THAT(Pixel(100, 100), IsColor(255, 0, 0));
        // The files are written in the background. An empty job queued behind that work, once
        // finished, shows that the folder can be listed.
        BackgroundQueue::Shared().Run([] {}).wait();
        std::map<std::string, ino_t> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            struct stat status {};
            stat(entry.path().c_str(), &status);
            files[entry.path().filename()] = status.st_ino;
        }
        return files;
    };
    // A new device has no programs in memory but finds the same folder, like a second run.
    const auto nextRun = [&] { Device::Set(CreateGlesDevice(folder)); };

    const std::map<std::string, ino_t> written = drawAndList();
    // With no files, the comparisons below would pass without proving anything.
    ASSERT_THAT(written, testing::Not(testing::IsEmpty()));
    nextRun();
    EXPECT_EQ(drawAndList(), written);

    for (const auto& [name, inode] : written) {
        // Opening for reading and writing keeps the content and the inode, so a changed inode
        // later can come only from the cache replacing the file.
        std::fstream file(folder + "/" + name, std::ios::in | std::ios::out | std::ios::binary);
        // Changing the last byte leaves the length as it was, so a check of the size alone
        // wouldn't notice.
        file.seekp(-1, std::ios::end);
        file.put('\x5A');
    }
    nextRun();
    const std::map<std::string, ino_t> rewritten = drawAndList();
    ASSERT_EQ(rewritten.size(), written.size());
    for (const auto& [name, inode] : rewritten)
        EXPECT_NE(inode, written.at(name)) << name;
    nextRun();
    // The replacements must be usable themselves: this run keeps them.
    EXPECT_EQ(drawAndList(), rewritten);
}

TEST_F(DrawingTest, FullStorageKeepsNoProgramAndSaysSoOnce)
{
    const std::string folder = Writable.Path() + "/ShaderCache";
    // The folder must exist before the small disk can be mounted on it.
    std::filesystem::create_directories(folder);
    const SmallDisk disk(folder);
    SKIP_UNLESS_MOUNTED(disk);
    disk.Fill();
    // Created after the disk is full, so this device meets the lack of space from its first
    // program on.
    Device::Set(CreateGlesDevice(folder));
    AddSquare({}, 50, Red);
    const auto drawAndWait = [] {
        StepFrames(1);
        BackgroundQueue::Shared().Run([] {}).wait();
    };
    drawAndWait();
    EXPECT_THAT(Pixel(100, 100), IsColor(255, 0, 0));
    // Another shader needs another program, so a second save fails too, and still there is one
    // warning.
    AddSquare({60, 0, 0}, 20, Green, Shader::Find("Sprites/Default"));
    drawAndWait();
    const std::vector<String> warnings = TakeLog(LogType::Warning);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_TRUE(warnings[0].Contains("No space left on device")) << warnings[0].ToUtf8();

    disk.Free();
    // Once there is room, a new device stores programs again.
    Device::Set(CreateGlesDevice(folder));
    drawAndWait();
    EXPECT_FALSE(std::filesystem::is_empty(folder));
}

TEST_F(DrawingTest, InstancesAndPropertyBlocksLeaveTheSharedMaterialAlone)
{
    const auto plain = AddSquare({-60, 0, 0}, 20, Red);
    const auto copied = AddSquare({0, 0, 0}, 20, Red);
    const auto overridden = AddSquare({60, 0, 0}, 20, Red);
    // All three now share one material, so a change that leaked into it would show on the plain
    // square.
    copied->SharedMaterials = overridden->SharedMaterials = plain->SharedMaterials;
    // GetMaterial gives this renderer a copy of its own, and asking again below returns the same
    // copy. The block, by contrast, overrides the colour without a new material.
    const Ref<Material> instance = copied->GetMaterial();
    instance->SetColor("_Color", Green);
    MaterialPropertyBlock block;
    block.SetColor("_Color", Blue);
    overridden->SetPropertyBlock(block);
    StepFrames(1);
    EXPECT_THAT(Pixel(40, 100), IsColor(255, 0, 0));
    EXPECT_THAT(Pixel(100, 100), IsColor(0, 255, 0));
    EXPECT_THAT(Pixel(160, 100), IsColor(0, 0, 255));

    EXPECT_TRUE(copied->GetMaterial() == instance);
    Destroy(copied);
    StepFrames(2);
    // The copy belongs to its renderer and is destroyed with it, even though `instance` still
    // refers to it.
    EXPECT_FALSE(instance);
}

TEST_F(DrawingTest, CameraDrawsIntoATextureThatABlitFilters)
{
    AddSquare({0, 50, 0}, 100, Red);
    // Four bits a channel still hold 0 and 1 exactly, so the colours can be compared for equality.
    camera->TargetTexture = New<RenderTexture>(8, 8, 0, TextureFormat::ARGB4444);
    StepFrames(1);
    const auto swap = New<Material>(New<Shader>(R"(
        #pragma property texture _MainTex
        #pragma fragment
        void main() { Output = vec4(1); }
        #pragma fragment
        void main() { Output = texture(_MainTex, Uv0).bgra; })"));
    const auto result = New<RenderTexture>(8, 8);
    Graphics::Blit(camera->TargetTexture, result, swap, 1);
    // The square fills the middle of the upper half, so row 6 of 8 holds red, which the swapped
    // channels turn blue. Row 1 lies below it and stays clear.
    EXPECT_EQ(result->ReadPixels()->GetPixel(4, 6), Blue);
    EXPECT_EQ(result->ReadPixels()->GetPixel(4, 1), Color::Clear());
    EXPECT_THAT(Pixel(100, 150), IsColor(0, 0, 0));
    EXPECT_THROW(Graphics::Blit(camera->TargetTexture, result, swap, 2), ArgumentError);
}

TEST_F(DrawingTest, SkinnedVerticesFollowTheirBones)
{
    const auto renderer = SceneObject::Create()->AddComponent<SkinnedMeshRenderer>();
    renderer->SharedMesh = New<Mesh>();
    renderer->SharedMesh->SetQuad({0, 0}, {10, 10});
    // The bone was at y 10 when bound and now stands at 50, a move of 40. With weight 0.5 the two
    // upper vertices rise by 20 while the unweighted ones stay, so the quad grows from 10 to 30
    // high.
    renderer->SharedMesh->BindPoses = {{.Position = {0, 10, 0}}};
    // The last entry names a vertex and a bone that don't exist and must be skipped.
    renderer->SharedMesh->Skin = {{1, 0, 0.5f}, {2, 0, 0.5f}, {99, 7, 1}};
    renderer->Bones = {SceneObject::Create()->GetTransform()};
    renderer->Bones[0]->SetPosition({0, 50, 0});
    StepFrames(1);
    EXPECT_EQ(CountPixels({0, 0, 200, 200}, IsColor(255, 255, 255)), 10 * 30);
}

TEST_F(DrawingTest, BadDataIsRefusedAndLosesNothing)
{
    const auto texture = New<Texture2D>(4, 4);
    Bytes cut = New<Texture2D>(64, 64)->EncodeToPng();
    cut.resize(cut.size() / 2);
    EXPECT_THROW(texture->LoadImage(cut), FormatError);
    // The refused image must leave the old size in place.
    EXPECT_EQ(texture->Width(), 4);
    // Columns run from 0 to 3, so 4 is the first one outside.
    EXPECT_THROW(texture->SetPixel(4, 0, Red), ArgumentError);
    EXPECT_THROW(New<Sprite>(texture, Rect{0, 0, 5, 4}), ArgumentError);

    const auto mesh = New<Mesh>();
    mesh->SetQuad({0, 0}, {1, 1});
    EXPECT_THROW(mesh->SetTriangles({0, 1, -1}), ArgumentError);
    // Two vertices are too few for the triangles already set, which use four. After both refusals
    // the six indices remain.
    EXPECT_THROW(mesh->SetVertices({{}, {}}), ArgumentError);
    EXPECT_EQ(mesh->Triangles().size(), 6);

    EXPECT_THAT([] { New<Shader>("\n#pragma blend One Two"); },
        testing::ThrowsMessage<FormatError>(testing::HasSubstr("Line 2")));
    // Here the message comes from compiling the shader, and its line must still count from the
    // start of the given source.
    EXPECT_THAT([] { New<Shader>("#pragma fragment\n\nvoid main() { Output = nonsense; }"); },
        testing::ThrowsMessage<FormatError>(testing::HasSubstr("0:3")));
}

} // namespace

} // namespace Zeph::Engine
