#pragma once
// Every change of scene: a plain loading backdrop fades in over the current
// screen; once it covers the screen the language's illustration, the next tip
// of the list and the loading mark are shown on it while the named scene
// loads in the background; they go when the scene is active, and the
// backdrop alone fades away over it. Survives every scene change and builds
// its overlay "FadeCanvas" at run time.
#include <memory>
#include <string>
#include <vector>

#include "game/state/LanguageConst.h"
#include "game/state/SingletonBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Task.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

class CommonManager;

class FadeManager : public SingletonBehaviour<FadeManager> {
public:
    using SpritePtr = std::shared_ptr<const bp::Sprite>;

    enum FadeState { NONE = 0, FADE_IN = 1, BLACK_OUT = 2, FADE_OUT = 3 };

    float FADE_TIME = 0.6f;
    bp::Ref<bp::Object> mainCanvas;
    bp::Ref<bp::Object> fadeCanvas;
    bp::Ref<bp::Image> backGroundImage;
    bp::Ref<bp::Image> fadeImg;
    bool fadingFlg = false;
    FadeState fadeState = NONE;
    float alphaValue = 0;
    std::string sceneName;
    bool isLoad = false;
    std::shared_ptr<bp::SceneLoad> async;
    bool isFinishdLoad = false;
    SpritePtr fadeSprite_jp;
    SpritePtr fadeSprite_en;
    SpritePtr fadeSprite_ch_traditional;
    SpritePtr fadeSprite_ch_simple;
    bp::Ref<::CommonManager> CommonManager;
    SpritePtr fadeBackSprite;
    bp::Ref<bp::Image> loading;
    // The tips' caption names, shown in turn from nextTip on, one per change of scene.
    std::vector<std::string> tipCaptions;
    std::size_t nextTip = 0;
    bp::Ref<bp::Image> tip;
    // The overlay's scaler is authored for this size.
    bp::Vec2 referenceResolution = bp::Screen::kReferenceSize;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void FadeStart(std::string sceneName);
    bool fadeNow() const { return fadingFlg; }
    void SetProfileSprite(Language::LanguageConst::LanguageEnum language);

private:
    void BuildOverlay();
    void FadeInStep();
    void BlackOutStep();
    // From the first frame of the fade out, the backdrop is shown alone.
    void BeginFadeOut();
    void FadeOutStep();
    void SetAlpha(float alpha);
    void ShowNextTip();
    bp::Task LoadTask();
    bp::Task WaitForSceneTask();
};
