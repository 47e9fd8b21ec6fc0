/*
 * Builds the object trees of the home frame, the two shop views, the buy popup and the view fader,
 * and hands the widgets to the managers that drive them. BuildHomeViews creates the managers first
 * because the builders store pointers to them; it then builds the frame, puts the shop views
 * inside its safe area, and wires one popup to both shops last. Placement comes from the layout
 * document and prices from their own. A tap runs through a button's listener to a component on
 * that button's object, held by a bp::Ref that is tested before use.
 */
#include "layouts/HomeShopViews.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game/audio/ButtonSE.h"
#include "game/audio/HomeButtonSe.h"
#include "game/home/HomeClothScript.h"
#include "game/home/HomeViewManager.h"
#include "game/home/SwichView.h"
#include "game/scenes/FadeView.h"
#include "game/settings/LanguageManager.h"
#include "game/shop/ClothManager.h"
#include "game/shop/ClothProduct.h"
#include "game/shop/HouseManager.h"
#include "game/shop/HouseProduct.h"
#include "game/state/CommonManager.h"
#include "game/state/MoneyScript.h"
#include "game/widgets/PopUpButton.h"
#include "game/widgets/Popup.h"
#include "layouts/LayoutWidgets.h"
#include "layouts/SceneData.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace layouts {
namespace {

using ClothFlag::ClothPurchased;
using HouseFlag::HousePurchased;

// Canvases above the screen's own: the buy popup, then the view fader.
constexpr int kPopupOrder = 10;
constexpr int kFaderOrder = 20;

// The authored prices by product number; a short list fails the load.
std::vector<int> Prices(const char* key, std::size_t count) {
    const auto prices = bp::Document::Load("data/prices");
    std::vector<int> out = prices.integers({key});
    // The tile loops read prices[i] with no bounds check and rely on this one. Surplus entries
    // pass and are never read: with eleven names and twelve prices, the twelfth is ignored.
    if (out.size() < count) prices.fail({key}, "has fewer prices than products");
    return out;
}

// The object has a rect but no image, so it draws nothing itself and only gives its children an
// area as large as the parent.
bp::Object& Stretched(const char* name, bp::Object& parent) {
    bp::Object& object = bp::Object::create(name, &parent);
    object.add<bp::RectTransform>().stretch();
    return object;
}

// The authored 9:16 area in a parent that fills the safe area, kept to its
// top (1), middle (0.5) or bottom (0) edge on a taller screen and centred on a wider one.
bp::Object& EdgeFrame(const char* name, bp::Object& parent, const LayoutData& data, float edge) {
    return FittedFrame(name, parent, data.vec({"frame", "size"}), edge);
}

// A canvas of its own above the screen's, scaled as the screen's is.
bp::Object& OverlayCanvas(const char* name, bp::Object& screen, int order) {
    // A screen without a scaler falls back to 1080 x 1920. The new canvas is not given the screen
    // as its parent, so hiding the home frame does not hide what lies on it.
    const auto* scaler = screen.get<bp::CanvasScaler>();
    bp::Object& overlay = ScreenCanvas(scaler ? scaler->referenceResolution : bp::Vec2{1080, 1920});
    overlay.name = name;
    overlay.get<bp::Canvas>()->sortingOrder = order;
    return overlay;
}

// The colour is a key under the layout's shared button sprites and the caption is a picture name
// in the language's caption folder. The null pressed sprite means the button gets no sprite swap,
// and one "buttonCaption" size serves every button made here.
bp::Button& AddCaptionedButton(const char* name, bp::Object& parent, const LayoutData& data, const Json& box,
                               const char* colour, const char* caption) {
    bp::Button& button = AddButton(name, parent, box, data.sprite({"ui", "buttons", colour}), nullptr);
    AddButtonCaption(button, data.pair({"buttonCaption", "size"}), data.caption(caption));
    return button;
}

// A view switch on a button, with the press sound.
SwichView& SwitchOn(bp::Button& button, HomeViewManager& views, HomeViewManager::ViewType next) {
    // Both components sit on the button's own object. The target view and its manager are set
    // before the listener is added, so a click finds them in place. The listener tests each
    // reference separately, so a missing sound does not stop the view change.
    auto& swich = button.object().add<SwichView>();
    swich.HomeViewManager = &views;
    swich.NextView = next;
    auto& sound = button.object().add<ButtonSE>();
    button.onClick.add([swich = bp::Ref<SwichView>(&swich), sound = bp::Ref<ButtonSE>(&sound)] {
        if (sound) sound->StringSE();
        if (swich) swich->OnClick();
    });
    return swich;
}

// "×1.15": the reward rate a product brings, without trailing zeros.
std::string RateLabel(float rate) {
    // 1.5 prints as "1.50" and becomes "1.5"; 2 prints as "2.00", is cut to "2." and then to "2".
    // The zero loop stops at the decimal point at the latest, so 10 keeps its own zero and the
    // text never runs empty.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%.2f", rate);
    std::string text = digits;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return "\u00d7" + text;
}

// Past the end of the list this gives a default value instead of failing: a null sprite for a
// picture, and 0 for a rate, which RateLabel shows as "×0". Picture and rate lists may therefore
// be shorter than the product list, unlike the prices.
template <class T>
T Nth(const std::vector<T>& list, std::size_t index) {
    return index < list.size() ? list[index] : T{};
}

// A tile: its background takes the taps; the product picture, the selected
// frame, the "not selected" veil and the lock lie over it, with the reward
// rate the product brings.
template <class Product>
Product& AddTile(bp::Object& parent, const LayoutData& data, const std::string& name, bp::Vec2 at, SpritePtr picture,
                 float rate) {
    // The point is the tile's centre, measured from the lower left corner of the parent. The
    // children below are placed from the tile's own lower left corner instead.
    Json box = {{"center", {at.x, at.y}}, {"size", data.pair({"tile", "size"})}};
    bp::Button& button = AddButton(name.c_str(), parent, box, data.sprite({"ui", "tile", "frame"}), nullptr);
    bp::Object& object = button.object();
    auto& product = object.add<Product>();
    product.product = &AddImage("Product", object, data.box({"tile", "picture"}), std::move(picture));
    bp::Text& rateText =
        AddText("Rate", object, data.box({"tile", "rate"}), data.number({"tile", "rateFontSize"}), data);
    rateText.setText(RateLabel(rate));
    rateText.color = data.color({"tile", "rateColor"});
    const bp::Vec2 size = data.vec({"tile", "size"});
    // Covers the whole tile: for a tile of 200 x 300 the centre is (100, 150) and the size 200 x
    // 300.
    const Json cover = {{"center", {size.x / 2, size.y / 2}}, {"size", {size.x, size.y}}};
    product.frame = &AddImage("Selected", object, cover, data.sprite({"ui", "tile", "selected"}));
    product.unSelected = &AddImage("UnSelected", object, cover, data.sprite({"ui", "tile", "unSelected"}));
    product.rock = &AddImage("Rock", object, cover, data.sprite({"ui", "tile", "rock"}));
    // AddImage keeps a picture's proportions by default. Left on, an overlay of another shape than
    // the tile would leave strips of it uncovered.
    for (bp::Image* overlay : {product.frame.get(), product.unSelected.get(), product.rock.get()})
        overlay->preserveAspect = false;
    // The picture, the rate and the overlays do not take touches, so a tap anywhere on the tile
    // reaches this button.
    button.onClick.add([ref = bp::Ref<Product>(&product)] {
        if (ref) ref->OnClick();
    });
    return product;
}

// One tile position of a grid of the layout's "first", "step" and "columns".
bp::Vec2 GridPoint(const LayoutData& data, const char* view, std::size_t index) {
    // Fills row by row. With 4 columns, index 5 is column 1 of row 1, so the point is first + step
    // on both axes. The step is added with its sign, so rows run downwards when its y is negative.
    // The column count is a divisor and must be at least 1 after its fraction is dropped.
    const bp::Vec2 first = data.vec({view, "tiles", "first"});
    const bp::Vec2 step = data.vec({view, "tiles", "step"});
    const auto columns = static_cast<std::size_t>(data.number({view, "tiles", "columns"}));
    return {first.x + step.x * float(index % columns), first.y + step.y * float(index / columns)};
}

// The panel the tiles and buttons of a shop view lie on, with its title.
bp::Object& ShopPanel(bp::Object& view, const LayoutData& data, const char* title) {
    // The caller gets the frame, not the panel picture, so tiles and buttons become siblings of
    // the panel and their boxes are measured from the corner of the frame.
    bp::Object& bottom = EdgeFrame("Bottom", view, data, 0);
    bp::Image& panel = AddImage("Panel", bottom, data.box({"shopPanel"}), data.sprite({"ui", "panels", "small"}));
    panel.preserveAspect = false;
    // AddImage turns touches off. Turned on again here, the panel catches those that land between
    // the tiles.
    panel.raycastTarget = true;
    AddImage("Title", bottom, data.box({"shopTitle"}), data.caption(title));
    return bottom;
}

// Gathers the widgets that both shops need, for WireShop. The members refer to objects owned by
// the popup's canvas tree, so the struct owns nothing and is only needed while wiring.
struct BuyPopup {
    bp::Image& picture;
    bp::Image& name;
    bp::Text& price;
    bp::Button& buy;
    PopUpButton& toggle;
    bp::Object& noMoney;
    bp::Object& outOfOrder;
};

// The buy popup over its dim screen: the picture, the price, the buy button
// (greyed, with the reason shown, while it is off) and the close button.
BuyPopup BuildBuyPopup(bp::Object& screen, bp::Object& shops, const LayoutData& data) {
    bp::Object& overlay = OverlayCanvas("ShopPopupCanvas", screen, kPopupOrder);
    auto& popup = overlay.add<Popup>();
    bp::Image& dim = StretchedImage("Dim", overlay, data.sprite({"ui", "dim"}));
    // The dim starts fully transparent rather than inactive. It fills the entire overlay canvas,
    // while the sheet below keeps to the safe layout.
    dim.color = bp::Color::white().withAlpha(0);
    // The popup takes the same dim twice: as an object here and as an image on the next line.
    popup.Panel = dim.object().ref();
    popup.panel = &dim;

    bp::Image& sheet = AddImage("BuyPanel", SafeLayout(overlay), data.box({"buyPopup", "panel"}),
                                data.sprite({"ui", "panels", "popup"}));
    sheet.preserveAspect = false;
    sheet.raycastTarget = true;
    bp::Object& panel = sheet.object();
    auto& animator = panel.add<bp::Animator>();
    animator.setController(data.animator({"animators", "buyPopup"}));

    AddImage("Title", panel, data.box({"buyPopup", "caption"}), data.caption("buyConfirm"));
    // The picture and the name start without a sprite because they depend on the product; WireShop
    // gives the shops pointers to both.
    bp::Image& picture = AddImage("Picture", panel, data.box({"buyPopup", "picture"}), nullptr);
    bp::Image& name = AddImage("Name", panel, data.box({"buyPopup", "name"}), nullptr);
    SceneLanguage().images.push_back(&name);
    AddImage("PriceCaption", panel, data.box({"buyPopup", "priceCaption"}), data.caption("price"));
    bp::Text& price =
        AddText("Price", panel, data.box({"buyPopup", "price"}), data.number({"buyPopup", "priceFontSize"}), data);
    price.color = data.color({"buyPopup", "priceColor"});
    bp::Object& noMoney =
        AddImage("NotEnoughMoney", panel, data.box({"buyPopup", "notice"}), data.caption("notEnoughMoney")).object();
    bp::Object& outOfOrder =
        AddImage("BuyInOrder", panel, data.box({"buyPopup", "notice"}), data.caption("buyInOrder")).object();
    // The two notices share one box, so they would overlap if both were active. Both start hidden.
    noMoney.setActive(false);
    outOfOrder.setActive(false);
    bp::Button& buy =
        AddButton("Buy", panel, data.box({"buyPopup", "buy"}), data.sprite({"ui", "buttons", "pink"}), nullptr);
    // Needs exactly four numbers, because the alpha is authored too. They are used as they stand,
    // unlike LayoutData::color, which reads bytes.
    const Json& offTint = data.layout.array({"buyPopup", "offTint"});
    if (offTint.size() != 4 ||
        !std::all_of(offTint.begin(), offTint.end(), [](const Json& part) { return part.is_number(); }))
        data.layout.fail({"buyPopup", "offTint"}, "is not four numbers [r, g, b, a]");
    buy.colors.disabledColor = {offTint[0].get<float>(), offTint[1].get<float>(), offTint[2].get<float>(),
                                offTint[3].get<float>()};
    AddButtonCaption(buy, data.pair({"buyPopup", "buyCaption", "size"}), data.caption("buy"));

    // The toggle sits on the shops' object and not on the sheet, so it does not go inactive with
    // the sheet it controls.
    auto& toggle = shops.add<PopUpButton>();
    toggle.popupPnel = panel.ref();
    toggle.popup = &popup;
    bp::Button& close =
        AddButton("Close", panel, data.box({"buyPopup", "close"}), data.sprite({"ui", "icons", "close"}), nullptr);
    auto& closeSound = close.object().add<ButtonSE>();
    closeSound.popupDown = true;
    // The close button drives the same toggle that WireShop hands to both shops, so opening and
    // closing share one component and its state.
    close.onClick.add([toggle = bp::Ref<PopUpButton>(&toggle), sound = bp::Ref<ButtonSE>(&closeSound)] {
        if (sound) sound->StringSE();
        if (toggle) toggle->PopUpActive();
    });
    // Hides the sheet once everything is attached. The toggle and the dim stay as they are.
    panel.setActive(false);
    return {picture, name, price, buy, toggle, noMoney, outOfOrder};
}

// A template, since both shop managers have fields of the same names. Both receive the same popup
// widgets, so what one shop writes there replaces what the other left. The addresses taken are
// those of the widgets, not of the struct's members, so they stay good after the BuyPopup is gone.
template <class Shop>
void WireShop(Shop& shop, const BuyPopup& popup, ButtonSE& sound, HomeViewManager& views) {
    shop.PopupImage = &popup.picture;
    shop.PopupName = &popup.name;
    shop.PopupPrice = &popup.price;
    shop.BuyBtn = &popup.buy;
    shop.popUpButton = &popup.toggle;
    shop.ButtonSE = &sound;
    shop.HomeViewManager = &views;
    shop.NoMoneyNotice = popup.noMoney.ref();
    shop.OutOfOrderNotice = popup.outOfOrder.ref();
}

// Takes the flag value of one house, such as 1 << 3, not its index 3. The name it gives is also
// used as the name of the caption picture.
std::string HouseNameOf(int bit) { return HousePurchased::ToString(HousePurchased::ConvertToEnum(bit)); }

// The home frame: the backdrop over the whole screen; the girl, the money and
// the name plate of the chosen house in its safe area. The shop views lie in
// that too, so they hide with the frame.
struct HomeFrame {
    bp::Object& view;
    bp::Object& safeArea;
};

HomeFrame BuildHomeFrame(bp::Object& canvas, const LayoutData& data, ClothManager& cloth, HouseManager& house) {
    bp::Object& home = Stretched("HomeView", canvas);
    // The manager's holder was created on the canvas earlier. Moving the frame to the front of the
    // child list keeps the full-screen backdrop behind that and its other siblings.
    home.setSiblingIndex(0);
    // A child of the frame and not of the safe area, so it also fills the screen outside that
    // area. It has no sprite yet; the house manager gets the pointer to it.
    bp::Image& backdrop = StretchedImage("Backdrop", home, nullptr);
    backdrop.raycastTarget = false;
    house.ViewImage = &backdrop;

    bp::Object& safe = SafeArea(home);
    bp::Object& middle = EdgeFrame("Middle", safe, data, 0.5f);
    cloth.ViewImage = &AddImage("Girl", middle, data.box({"home", "girl"}), nullptr);

    bp::Object& top = EdgeFrame("Top", safe, data, 1);
    bp::Image& moneyPanel =
        AddImage("Money", top, data.box({"home", "money", "panel"}), data.sprite({"ui", "panels", "money"}));
    bp::Text& moneyText = AddText("Amount", moneyPanel.object(), data.box({"home", "money", "text"}),
                                  data.number({"home", "money", "fontSize"}), data);
    moneyText.color = data.color({"home", "money", "color"});
    auto& wallet = moneyPanel.object().add<MoneyScript>();
    wallet.MoneyText = &moneyText;
    // Both shops share one wallet, so there is a single amount on display for purchases in either.
    cloth.MoneyScript = &wallet;
    house.MoneyScript = &wallet;

    // Without a game state the plate falls back to corrugatedboardA.
    const auto* state = CommonManager::Instance();
    const std::string shown = HouseNameOf(state ? state->HouseSelectedFlag : HousePurchased::corrugatedboardA);
    house.houseName = &AddImage("NamePlate", top, data.box({"home", "namePlate"}), data.caption(shown.c_str()));
    return {home, safe};
}

// The view is left active, so the outfits are the shop seen first. The tiles' names, prices, rates
// and pictures are matched by index alone and must be authored in the same order.
bp::Object& BuildClothView(bp::Object& home, const LayoutData& data, ClothManager& cloth, HomeViewManager& views) {
    bp::Object& view = Stretched("ClothView", home);
    bp::Object& panel = ShopPanel(view, data, "clothShop");
    const std::vector<int> prices = Prices("clothPrice", ClothPurchased::Names.size());
    const std::vector<float> rates = data.rateList("clothRate");
    const std::vector<SpritePtr> pictures = data.spriteList({"ranking", "costumes"});
    // One manager on the view serves the voices of all its tiles.
    auto& voices = view.add<HomeButtonSeManager>();
    for (std::size_t i = 0; i < ClothPurchased::Names.size(); ++i) {
        // Product i owns bit i: the first is 1, the fourth is 8. Reordering the names therefore
        // changes which flag a tile stands for.
        const auto flag = ClothPurchased::ConvertToEnum(1 << i);
        auto& tile = AddTile<ClothProduct>(panel, data, ClothPurchased::Names[i], GridPoint(data, "clothView", i),
                                           Nth(pictures, i), Nth(rates, i));
        tile.flag = flag;
        tile.ClothManager = &cloth;
        tile.Price(prices[i]);
        auto& voice = tile.object().add<HomeButtonSe>();
        voice.flag = flag;
        voice.HomeButtonSeManager = &voices;
        // A second listener beside the one AddTile attached, so one tap reaches both the product
        // and its voice.
        tile.object().get<bp::Button>()->onClick.add([ref = bp::Ref<HomeButtonSe>(&voice)] {
            if (ref) ref->CostumeClick();
        });
    }
    SwitchOn(AddCaptionedButton("ToHouse", panel, data, data.box({"clothView", "toHouse"}), "green", "house"), views,
             HomeViewManager::HouseView);
    bp::Button& decision =
        AddCaptionedButton("Decision", panel, data, data.box({"clothView", "decision"}), "pink", "decision");
    // Leads to the music view, which is not built here. The outfit manager also keeps a pointer to
    // this button.
    SwitchOn(decision, views, HomeViewManager::MusicView);
    cloth.DecisionBtn = &decision;
    return view;
}

// Follows the outfit view, but its tiles have no voices and it has no decision button; its one
// switch leads back to the outfits.
bp::Object& BuildHouseView(bp::Object& home, const LayoutData& data, HouseManager& house, HomeViewManager& views) {
    bp::Object& view = Stretched("HouseView", home);
    bp::Object& panel = ShopPanel(view, data, "houseShop");
    const std::vector<int> prices = Prices("housePrice", HousePurchased::Names.size());
    const std::vector<float> rates = data.rateList("backgroundRate");
    const std::vector<SpritePtr> pictures = data.spriteList({"ranking", "houses"});
    for (std::size_t i = 0; i < HousePurchased::Names.size(); ++i) {
        auto& tile = AddTile<HouseProduct>(panel, data, HousePurchased::Names[i], GridPoint(data, "houseView", i),
                                           Nth(pictures, i), Nth(rates, i));
        tile.flag = HousePurchased::ConvertToEnum(1 << i);
        tile.HouseManager = &house;
        tile.Price(prices[i]);
    }
    SwitchOn(AddCaptionedButton("ToCloth", panel, data, data.box({"houseView", "toCloth"}), "blue", "clothes"), views,
             HomeViewManager::ClothView);
    // Starts hidden because it fills the same safe area as the outfit view.
    view.setActive(false);
    return view;
}

// A black panel over everything, hidden until a view change.
FadeView& BuildFader(bp::Object& canvas, bp::Object& holder, const LayoutData& data) {
    bp::Object& overlay = OverlayCanvas("ViewFadeCanvas", canvas, kFaderOrder);
    bp::Image& panel = StretchedImage("FadePanel", overlay, nullptr);
    // Transparent, deaf to touches and inactive, so an idle fader neither shows nor blocks the
    // screen beneath.
    panel.color = bp::Color::black().withAlpha(0);
    panel.raycastTarget = false;
    panel.object().setActive(false);
    // The fader sits on the holder, because the panel it controls starts inactive.
    auto& fader = holder.add<FadeView>();
    fader.PanelObj = panel.object().ref();
    fader.FadePanel = &panel;
    fader.fadeTime = data.number({"fadeView", "fadeTime"});
    return fader;
}

}  // namespace

// The canvas must already exist. The managers are created before any view, since the tiles,
// switches and images are tied to them while being built.
HomeViewManager& BuildHomeViews(bp::Object& canvas) {
    const auto data = LayoutData::Read("data/shops");
    bp::Object& holder = Stretched("HomeViewManager", canvas);
    auto& views = holder.add<HomeViewManager>();
    bp::Object& shops = bp::Object::create("Shops", &holder);
    auto& cloth = shops.add<ClothManager>();
    auto& house = shops.add<HouseManager>();
    auto& look = shops.add<HomeClothScript>();
    auto& sound = shops.add<ButtonSE>();

    const HomeFrame home = BuildHomeFrame(canvas, data, cloth, house);
    views.homeView = home.view.ref();
    views.clothView = BuildClothView(home.safeArea, data, cloth, views).ref();
    views.houseView = BuildHouseView(home.safeArea, data, house, views).ref();
    // One popup is built for both shops, after their views, and then wired to each.
    const BuyPopup popup = BuildBuyPopup(canvas, shops, data);
    WireShop(cloth, popup, sound, views);
    WireShop(house, popup, sound, views);
    // The look hangs between the two managers: the house manager points to it, and it points to
    // the outfit manager.
    house.HomeClothScript = &look;
    look.ClothManager = &cloth;
    const std::vector<SpritePtr> grades = data.spriteList({"character", "homeGrades"});
    // The number of grades is fixed by the array. Missing pictures leave null sprites and surplus
    // ones are ignored.
    for (std::size_t grade = 0; grade < look.ClothGrades.size(); ++grade) look.ClothGrades[grade] = Nth(grades, grade);
    views.FadeView = &BuildFader(canvas, holder, data);
    return views;
}

}  // namespace layouts
