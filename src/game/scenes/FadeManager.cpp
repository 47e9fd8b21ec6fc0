/*
 * Runs a scene change as a state machine that onUpdate steps once per frame. FadeStart opens the
 * cycle: FADE_IN raises alphaValue, BLACK_OUT starts the load and waits, and FADE_OUT lowers
 * alphaValue and clears the flags for the next change. Two tasks span the wait: LoadTask brings
 * the load to activation, and WaitForSceneTask begins the fade out once the named scene is active.
 * The overlay lives under this object and is built by onStart or by whichever earlier call needs
 * it first.
 */
#include "game/scenes/FadeManager.h"

#include <algorithm>

#include "game/settings/LanguageManager.h"
#include "game/state/CommonManager.h"
#include "game/state/RequiredReference.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/res/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"

namespace {

// In front of every canvas a scene authors.
constexpr int kOverlaySortingOrder = 30000;

bp::Image& StretchedImage(const char* name, bp::Object& parent) {
    bp::Object& object = bp::Object::create(name, &parent);
    object.add<bp::RectTransform>().stretch();
    return object.add<bp::Image>();
}

}  // namespace

void FadeManager::onCreate() { KeepFirstAndSurvive(); }

void FadeManager::onStart() {
    // An instance other than the registered one stops here and builds no second overlay.
    if (Instance() != this) return;
    RequiredReference::Check(static_cast<bool>(tip) && !tipCaptions.empty(), "FadeManager", "tip");
    if (!fadeImg) BuildOverlay();
}

void FadeManager::BuildOverlay() {
    auto& engine = bp::Engine::current();
    CommonManager = ::CommonManager::Instance();
    fadingFlg = false;
    fadeState = NONE;
    alphaValue = 0;
    mainCanvas = engine.find("Canvas");

    bp::Object& canvasObject = bp::Object::create("FadeCanvas", &object());
    // Kept inactive while its parts are added, and afterwards until FadeStart switches it on.
    canvasObject.setActive(false);
    auto& canvas = canvasObject.add<bp::Canvas>();
    canvas.renderMode = bp::RenderMode::ScreenSpaceOverlay;
    canvas.worldCamera = bp::Camera::main();
    canvas.planeDistance = 10;
    canvas.sortingOrder = kOverlaySortingOrder;
    auto& scaler = canvasObject.add<bp::CanvasScaler>();
    scaler.referenceResolution = referenceResolution;
    scaler.matchWidthOrHeight = 1;
    canvasObject.add<bp::GraphicRaycaster>();
    auto& rect = canvasObject.add<bp::RectTransform>();
    if (mainCanvas)
        if (auto* main = mainCanvas->get<bp::Canvas>()) rect.sizeDelta = main->size();
    fadeCanvas = &canvasObject;

    bp::Image& back = StretchedImage("FadeBackImage", canvasObject);
    back.sprite = fadeBackSprite;
    backGroundImage = &back;
    bp::Image& front = StretchedImage("FadeImage", canvasObject);
    front.preserveAspect = true;
    fadeImg = &front;
    for (bp::Image* part : {tip.get(), loading.get()})
        if (part) part->object().setParent(&canvasObject);
}

void FadeManager::FadeStart(std::string name) {
    // A fade asked for before this manager's first frame builds the overlay
    // first; every later step can count on it.
    if (!fadeImg) BuildOverlay();
    // A second request is dropped, not queued. Overwriting sceneName here would leave
    // WaitForSceneTask waiting for a scene other than the one LoadTask asked for.
    if (fadingFlg) {
        bp::Log::warning("FadeStart(" + name + ") ignored: a fade to " + sceneName + " is under way");
        return;
    }
    // Looked up again for each fade, so a language changed since the last one gets its own
    // illustration.
    if (CommonManager) SetProfileSprite(CommonManager->Language);
    ShowNextTip();
    fadeImg->color = bp::Color::white();
    alphaValue = 0;
    // Done before the canvas is switched on, because the white set above is opaque and would show
    // for a frame.
    SetAlpha(alphaValue);
    fadeCanvas->setActive(true);
    sceneName = std::move(name);
    fadingFlg = true;
    fadeState = FADE_IN;
}

void FadeManager::SetProfileSprite(Language::LanguageConst::LanguageEnum language) {
    if (!fadeImg) BuildOverlay();
    using L = Language::LanguageConst;
    switch (language) {
        case L::JAPAN: fadeImg->sprite = fadeSprite_jp; break;
        case L::ENGLISH: fadeImg->sprite = fadeSprite_en; break;
        case L::SIMPLE_CHINESE: fadeImg->sprite = fadeSprite_ch_simple; break;
        case L::TRADITIONAL_CHINESE: fadeImg->sprite = fadeSprite_ch_traditional; break;
    }
}

void FadeManager::onUpdate() {
    if (!fadingFlg) return;
    switch (fadeState) {
        case FADE_IN: FadeInStep(); break;
        case BLACK_OUT: BlackOutStep(); break;
        case FADE_OUT: FadeOutStep(); break;
        case NONE: break;
    }
}

void FadeManager::FadeInStep() {
    // The value from before this frame's increment is both drawn and tested, so the full backdrop
    // is drawn before the load starts. With FADE_TIME 0.5 and frames of 0.125 s the calls draw 0,
    // 0.25, 0.5, 0.75 and 1; the fifth moves to BLACK_OUT and leaves alphaValue at 1.25.
    const float shown = alphaValue;
    SetAlpha(shown);
    alphaValue += (1.0f / FADE_TIME) * bp::Time::deltaTime();
    if (shown >= 1.0f) fadeState = BLACK_OUT;
}

void FadeManager::BlackOutStep() {
    // This step runs every frame of the blackout; isLoad lets it start the load once.
    if (!isLoad) {
        bp::Resources::releaseUnused();
        isLoad = true;
        startTask(LoadTask());
    }
    // async stays null when the load could not start, and activation must be allowed before the
    // wait for the new scene begins.
    if (!isFinishdLoad && async && async->allowSceneActivation) {
        isFinishdLoad = true;
        startTask(WaitForSceneTask());
    }
}

bp::Task FadeManager::LoadTask() {
    async = bp::Engine::current().scenes().loadAsync(sceneName);
    if (!async) {
        // Nothing to activate: uncover the screen that is still running.
        BeginFadeOut();
        co_return;
    }
    // Holds the new scene back until progress reaches 0.9, so it does not take over earlier.
    async->allowSceneActivation = false;
    while (async->progress() < 0.9f) co_await bp::nextFrame();
    async->allowSceneActivation = true;
    // The lambda holds its own share of the load, since FadeOutStep may reset the member while
    // this wait is still running.
    auto loaded = [load = async] { return load->isDone(); };
    co_await bp::waitUntil(loaded);
}

bp::Task FadeManager::WaitForSceneTask() {
    while (bp::Engine::current().scenes().active().name() != sceneName) co_await bp::nextFrame();
    BeginFadeOut();
}

void FadeManager::BeginFadeOut() {
    // Set before SetAlpha, which reads the state: in any other state a full alpha would keep the
    // illustration, tip and loading mark visible.
    fadeState = FADE_OUT;
    SetAlpha(alphaValue);
}

void FadeManager::FadeOutStep() {
    // Refreshed on each step, because the change of scene can bring a different main camera.
    if (auto* canvas = fadeCanvas->get<bp::Canvas>()) canvas->worldCamera = bp::Camera::main();
    alphaValue -= (1.0f / FADE_TIME) * bp::Time::deltaTime();
    SetAlpha(alphaValue);
    if (alphaValue <= 0) {
        fadingFlg = false;
        fadeState = NONE;
        isFinishdLoad = false;
        // Left true, this would stop BlackOutStep from loading anything in the next change.
        isLoad = false;
        async.reset();
        mainCanvas = bp::Engine::current().find("Canvas");
        fadeCanvas->setActive(false);
    }
}

void FadeManager::SetAlpha(float alpha) {
    // Values past the ends show as fully opaque or clear. What lies on the
    // backdrop shows only while the backdrop covers the screen, so neither
    // screen ever shows through the girl or the loading mark.
    const float shown = std::clamp(alpha, 0.0f, 1.0f);
    if (backGroundImage) backGroundImage->color = backGroundImage->color.withAlpha(shown);
    // All or nothing: 0.99 while fading in gives 0, 1.25 in the blackout gives 1, and 1.0 during
    // FADE_OUT gives 0.
    const float front = fadeState != FADE_OUT && shown >= 1.0f ? 1.0f : 0.0f;
    for (bp::Image* image : {fadeImg.get(), tip.get(), loading.get()})
        if (image) image->color = image->color.withAlpha(front);
}

void FadeManager::ShowNextTip() {
    if (!tip || tipCaptions.empty()) return;
    // Wraps before indexing, so with three captions the order is 0, 1, 2, 0, and a list that has
    // become shorter is still indexed within range.
    nextTip %= tipCaptions.size();
    tip->sprite = LanguageManager::Caption(tipCaptions[nextTip]);
    ++nextTip;
}
