/*
 * Checks the components that swap an image or an object to suit the language. The target language
 * is a static of the component class, and setting it changes nothing shown by itself: the view
 * looks again when it is enabled or UpdateView is called.
 */
#include "engine/render/texture/Texture2D.h"
#include "i18n/views/GameObjectI18N.h"
#include "i18n/views/ImageI18N.h"
#include "support/CanvasStage.h"
#include "support/EngineTest.h"

namespace Zeph::I18n {
namespace {

using namespace Engine;
using namespace Testing;

using LocalisedViewTest = EngineTest;

TEST_F(LocalisedViewTest, AnImageAsksTheLoadersWhenItIsEnabledAndFallsBackToItsDefault)
{
    const auto sprite = [] { return New<Sprite>(New<Texture2D>(1, 1), Rect{0, 0, 1, 1}); };
    const Ref<Sprite> korean = sprite();
    ImageI18N::AddSpriteLoaderToBack(
        [&](const String& code, const Ref<Sprite>&) { return code == "ko" ? korean : nullptr; });
    // The front loader finds nothing, so the next one has to be asked.
    ImageI18N::AddSpriteLoaderToFront([](const String&, const Ref<Sprite>&) { return nullptr; });
    const auto view = Add<Image, ImageI18N>(CreateStage(), {});
    view->DefaultSprite = sprite();
    // A third sprite, so that neither expected one is there beforehand.
    view->GetComponent<Image>()->SetSprite(sprite());

    for (const auto& [code, shown] : {std::pair("ko", korean), std::pair("ja", view->DefaultSprite)}) {
        ImageI18N::TargetLangCode = code;
        view->SetEnabled(false);
        view->SetEnabled(true);
        EXPECT_EQ(view->GetComponent<Image>()->GetSprite(), shown);
        // With "ja" no loader delivers, so the default is shown and the code stays at the last
        // language that loaded.
        EXPECT_EQ(view->CurrentLangCode, "ko");
    }
}

TEST_F(LocalisedViewTest, AnObjectShowsItsLanguageOrElseItsDefault)
{
    const auto view = SceneObject::Create()->AddComponent<GameObjectI18N>();
    view->DefaultObject = SceneObject::Create();
    // An entry without a target still counts as a setting: "ja" shows nothing, not the default.
    view->Settings = {{"ko", SceneObject::Create()}, {"ja", nullptr}};

    for (const String code : {"ko", "ja", "en"}) {
        GameObjectI18N::TargetLangCode = code;
        view->UpdateView();
        EXPECT_EQ(view->Settings[0].Target->ActiveSelf(), code == "ko");
        EXPECT_EQ(view->DefaultObject->ActiveSelf(), code == "en");
    }
}

} // namespace
} // namespace Zeph::I18n
