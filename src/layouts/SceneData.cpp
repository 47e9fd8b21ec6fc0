/*
 * Makes the canvases, frames and images that the layouts are put together from. A screen starts
 * with ScreenCanvas; SafeLayout then nests a fitted frame in a safe area, and controls are placed
 * in that frame. Both image makers end in FollowLanguage, which lists caption pictures with the
 * scene's LanguageManager, found or created by SceneLanguage. An image therefore needs its sprite
 * before that call.
 */
#include "layouts/SceneData.h"

#include "game/settings/LanguageManager.h"
#include "game/widgets/AdjustWidth.h"
#include "game/widgets/SafeAreaPanel.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Screen.h"
#include "platform/res/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"

namespace layouts {

std::shared_ptr<const bp::Sprite> Picture(const bp::Document& data, bp::Document::Path path) {
    return bp::Resources::load<bp::Sprite>(data.text(path));
}

// Goes through at(), so an array with fewer than two entries throws; further entries are ignored.
bp::Vec2 VecAt(const nlohmann::json& pair) { return {pair.at(0).get<float>(), pair.at(1).get<float>()}; }

bp::Object& ScreenCanvas(bp::Vec2 referenceResolution) {
    bp::Object& root = bp::Object::create("Canvas");
    root.add<bp::Canvas>();
    root.add<bp::CanvasScaler>().referenceResolution = referenceResolution;
    root.add<bp::GraphicRaycaster>();
    root.add<AdjustWidth>().canvas = &root.add<bp::RectTransform>();
    return root;
}

bp::Object& SafeArea(bp::Object& fullScreen) {
    bp::Object& area = bp::Object::create("SafeArea", &fullScreen);
    auto& rect = area.add<bp::RectTransform>();
    rect.stretch();
    auto& panel = area.add<SafeAreaPanel>();
    panel.safePanel = &rect;
    // Fitted now too, so a view built hidden already lies where it will show.
    panel.ApplySafeArea();
    return area;
}

bp::Object& FittedFrame(const char* name, bp::Object& parent, bp::Vec2 size, float edge) {
    bp::Object& frame = bp::Object::create(name, &parent);
    auto& rect = frame.add<bp::RectTransform>();
    rect.stretch();
    // The pivot decides where the spare room goes when the parent has another shape: with edge 1
    // it is all below the frame, with 0.5 it is split evenly.
    rect.pivot = {0.5f, edge};
    rect.fitSize = size;
    return frame;
}

bp::Object& SafeLayout(bp::Object& fullScreen) {
    return FittedFrame("Layout", SafeArea(fullScreen), bp::Screen::kReferenceSize, 0.5f);
}

bp::Image& CentredImage(const char* name, bp::Object& parent, std::shared_ptr<const bp::Sprite> sprite,
                        bp::Vec2 position, bp::Vec2 size) {
    bp::Object& object = bp::Object::create(name, &parent);
    auto& rect = object.add<bp::RectTransform>();
    rect.sizeDelta = size;
    rect.setAnchoredPosition(position);
    auto& image = object.add<bp::Image>();
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    return FollowLanguage(image);
}

bp::Image& StretchedImage(const char* name, bp::Object& parent, std::shared_ptr<const bp::Sprite> sprite) {
    bp::Object& object = bp::Object::create(name, &parent);
    object.add<bp::RectTransform>().stretch();
    auto& image = object.add<bp::Image>();
    image.sprite = std::move(sprite);
    return FollowLanguage(image);
}

// Searches the scene being built by object name, so repeated calls share one manager. If nothing
// is found, or the object found lacks the component, a new one is made.
LanguageManager& SceneLanguage() {
    bp::Scene& scene = bp::Engine::current().scenes().buildTarget();
    if (bp::Object* holder = scene.find("LanguageManager"))
        if (auto* manager = holder->get<LanguageManager>()) return *manager;
    return bp::Object::create("LanguageManager").add<LanguageManager>();
}

// An image without a sprite, or with one that is no caption, is returned unlisted, and setting a
// caption on it later does not add it. There is no check for duplicates, so call this once per
// image.
bp::Image& FollowLanguage(bp::Image& image) {
    if (image.sprite && !LanguageManager::CaptionName(*image.sprite).empty()) SceneLanguage().images.push_back(&image);
    return image;
}

}  // namespace layouts
