#pragma once
// The game on the headless backend with the real content, and a "Home"
// scene holding only the home frame, the two shops and an empty music view
// on a screen canvas. The game state is set before the scene is opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/audio/SoundManager.h"
#include "game/home/HomeViewManager.h"
#include "game/scenes/FadeView.h"
#include "game/shop/ClothManager.h"
#include "game/shop/ClothProduct.h"
#include "game/shop/HouseManager.h"
#include "game/shop/HouseProduct.h"
#include "game/support/HeadlessGame.h"
#include "game/support/NoMissingReferences.h"
#include "layouts/HomeShopViews.h"
#include "layouts/SceneData.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/res/Resources.h"
#include "platform/ui/RectTransform.h"
#include "support/ContentRoot.h"

namespace hometest {

// A tile's look: which overlays are shown.
struct Look {
    bool unSelected;
    bool rock;
    bool operator==(const Look&) const = default;
};
inline constexpr Look kSelected{false, false};
inline constexpr Look kOwned{true, false};
inline constexpr Look kLocked{true, true};

inline std::ostream& operator<<(std::ostream& out, const Look& look) {
    return out << (look == kSelected ? "selected" : look == kOwned ? "owned" : look == kLocked ? "locked" : "odd");
}

class HomeWorld : public HeadlessGame {
public:
    explicit HomeWorld(bp::Vec2 screen = {1080, 1920}) {
        bp::Screen::setSize(int(screen.x), int(screen.y));
        bp::Log::startCapture();
        launch({SceneNames::Title, SceneNames::Playgame, SceneNames::Bonusgame});
        engine.scenes().registerScene(SceneNames::Home, {{}, [this](bp::Scene&) { Build(); }});
    }

    // Opens the home screen and runs its first frames.
    void OpenHome() {
        engine.scenes().load(SceneNames::Home);
        for (int i = 0; i < 10 && engine.scenes().active().name() != SceneNames::Home; ++i) Frames(1);
        ASSERT_EQ(engine.scenes().active().name(), SceneNames::Home);
        Frames(2);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.frame(kFrame);
    }
    // Long enough for a view change's fade and a popup's opening or closing.
    void Settle() { Frames(60); }

    // A touch pressed and released on the middle of an object.
    void Tap(const bp::Object& object) {
        const bp::RectF rect = object.get<bp::RectTransform>()->screenRect();
        const bp::Vec2 at = rect.center();
        bp::Input::injectPointer(at, true, clock);
        Frames(1);
        bp::Input::injectPointer(at, false, clock += 0.05);
        Frames(1);
        clock += 0.5;
    }

    ClothManager& cloth() { return *shops().get<ClothManager>(); }
    HouseManager& house() { return *shops().get<HouseManager>(); }
    ClothProduct& clothTile(ClothFlag::ClothPurchased::ClothPurchasedBit flag) {
        return Tile<ClothProduct>(*views->clothView, ClothFlag::ClothPurchased::ToString(flag));
    }
    HouseProduct& houseTile(HouseFlag::HousePurchased::HousePurchasedBit flag) {
        return Tile<HouseProduct>(*views->houseView, HouseFlag::HousePurchased::ToString(flag));
    }
    static Look LookOf(const AbstractProduct& tile) {
        return {tile.unSelected->object().activeSelf(), tile.rock->object().activeSelf()};
    }

    // The buy popup's parts.
    bp::Object& popupPanel() { return *Named(*engine.find("ShopPopupCanvas"), "BuyPanel"); }
    bp::Button& buyButton() { return *Named(popupPanel(), "Buy")->get<bp::Button>(); }
    bool popupOpen() { return popupPanel().activeSelf(); }
    bool noticeShown(const char* name) { return Named(popupPanel(), name)->activeSelf(); }
    std::string popupPrice() { return Named(popupPanel(), "Price")->get<bp::Text>()->text(); }
    std::string moneyText() { return Named(*views->homeView, "Amount")->get<bp::Text>()->text(); }
    bp::Object& button(bp::Object& view, const char* name) { return *Named(view, name); }

    std::vector<std::string> effects() { return SoundManager::Instance()->seSpeaker->oneShotsPlaying(); }
    bool errorLogged() const {
        for (const auto& line : bp::Log::captured())
            if (line.level == bp::Log::Level::Error) return true;
        return false;
    }

    // An authored price: "clothPrice" by outfit number, "housePrice" by house number.
    static int Price(const char* list, int number) {
        std::ifstream file(std::filesystem::path(BEATPURSE_SOURCE_DIR) / "assets/data/prices.json");
        return nlohmann::json::parse(file).at(list).at(number).get<int>();
    }
    // The resource path a picture was loaded from; empty for none.
    static std::string PathOf(const std::shared_ptr<const bp::Sprite>& sprite) {
        return sprite ? sprite->resourcePath() : "";
    }

    HomeViewManager* views = nullptr;
    NoMissingReferences references;

private:
    void Build() {
        bp::Object& canvas = layouts::ScreenCanvas({1080, 1920});
        views = &layouts::BuildHomeViews(canvas);
        bp::Object& music = bp::Object::create("MusicView", &canvas);
        music.add<bp::RectTransform>().stretch();
        music.setActive(false);
        views->musicView = music.ref();
    }
    bp::Object& shops() { return *Named(views->object(), "Shops"); }
    static bp::Object* Named(const bp::Object& root, std::string_view name) {
        if (root.name == name) return const_cast<bp::Object*>(&root);
        for (const auto& child : root.children())
            if (bp::Object* found = Named(*child, name)) return found;
        return nullptr;
    }
    template <class T>
    static T& Tile(const bp::Object& view, const std::string& name) {
        for (T* tile : view.getInChildren<T>(true))
            if (tile->object().name == name) return *tile;
        throw std::runtime_error("no tile " + name);
    }

    ContentRoot content;
    double clock = 10;
};

}  // namespace hometest
