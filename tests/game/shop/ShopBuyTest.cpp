// Buying through the popup: the price shown, the buy button on only when the
// money suffices (and, for houses, only for the next house in order), the
// payment, the purchase and the selection stored at once.
#include <gtest/gtest.h>

#include "game/home/HomeWorld.h"
#include "game/state/MoneyScript.h"
#include "game/state/StoreKeys.h"

namespace hometest {
namespace {

using ClothFlag::ClothPurchased;
using HouseFlag::HousePurchased;
namespace SystemConst = Common::SystemConst;

// Tests put the money and the owned houses in place, open the home screen, tap a tile to raise the
// popup and read its price, button and notices; those that try a purchase then tap the buy button
// and compare memory, store and tiles. Ownership is a set of bits: the item at price position n
// has the bit 1 << n, so science is position 1 and bit 2, retroA position 3 and bit 8. Expected
// sums are worked out from the looked-up prices, so they follow a change of price.
const int kSciencePrice = HomeWorld::Price("clothPrice", 1);
const int kBaseballPrice = HomeWorld::Price("clothPrice", 10);
const int kCorrugatedBPrice = HomeWorld::Price("housePrice", 1);
const int kRetroAPrice = HomeWorld::Price("housePrice", 3);
const int kGoldhousePrice = HomeWorld::Price("housePrice", 9);

class ShopBuy : public ::testing::Test {
protected:
    // houses is a set of bits and selectedHouse is one bit of it; by default only the first house
    // is owned and lived in. The values go in before OpenHome so that the screen opens on them.
    void Open(int money, int houses = 1, int selectedHouse = 1) {
        world.cm().MoneyNum = money;
        world.cm().HousePurchasedFlag = HousePurchased::ConvertToEnum(houses);
        world.cm().HouseSelectedFlag = HousePurchased::ConvertToEnum(selectedHouse);
        world.OpenHome();
    }
    // Looks for the tab inside the outfit view, the one in front after Open, so it has to be
    // called after Open and before a house tile is tapped.
    void ToHouses() {
        world.Tap(world.button(*world.views->clothView, "ToHouse"));
        world.Settle();
    }

    HomeWorld world;
};

// The exact price is the edge of "enough": a check for more than the price, instead of at least
// the price, would leave the button off here.
TEST_F(ShopBuy, MoneyEqualToThePriceBuysTheHouseAndLeavesNothing) {
    Open(kCorrugatedBPrice);
    ToHouses();
    HouseProduct& tile = world.houseTile(HousePurchased::corrugatedboardB);
    world.Tap(tile.object());
    world.Settle();
    ASSERT_TRUE(world.popupOpen());
    EXPECT_EQ(world.popupPrice(), FormatN0(kCorrugatedBPrice));
    EXPECT_TRUE(world.buyButton().interactable());
    EXPECT_FALSE(world.noticeShown("NotEnoughMoney"));

    world.Tap(world.buyButton().object());
    world.Settle();
    EXPECT_FALSE(world.popupOpen());
    EXPECT_EQ(world.cm().MoneyNum, 0);
    EXPECT_EQ(world.store.getInt(SystemConst::Money), 0);
    EXPECT_EQ(world.moneyText(), "0");
    // The set grows from 1 to 1 | 2 = 3, while the selection is replaced by the single bit 2.
    EXPECT_EQ(world.store.getInt(SystemConst::PurchasedHouse), 3);
    EXPECT_EQ(world.store.getInt(SystemConst::SelectedHouse), 2);
    EXPECT_EQ(HomeWorld::LookOf(tile), kSelected);
    // The first house loses the selection but stays owned, so its tile falls back to the owned
    // look.
    EXPECT_EQ(HomeWorld::LookOf(world.houseTile(HousePurchased::corrugatedboardA)), kOwned);
    EXPECT_EQ(HomeWorld::PathOf(world.house().ViewImage->sprite), "backdrop/home/corrugatedboardB");
}

TEST_F(ShopBuy, MoneyEqualToThePriceBuysTheOutfitWhichIsWornButNotStored) {
    Open(kSciencePrice);
    ClothProduct& tile = world.clothTile(ClothPurchased::science);
    world.Tap(tile.object());
    world.Settle();
    ASSERT_TRUE(world.popupOpen());
    EXPECT_EQ(world.popupPrice(), FormatN0(kSciencePrice));
    world.Tap(world.buyButton().object());
    world.Settle();
    EXPECT_EQ(world.cm().MoneyNum, 0);
    EXPECT_EQ(world.moneyText(), "0");
    EXPECT_EQ(world.store.getInt(SystemConst::PurchasedCloth), 3);
    // ClothNum is the outfit's position, 1, and not its bit, 2; the stored set above holds the
    // bits, 1 | 2 = 3.
    EXPECT_EQ(world.cm().ClothNum, 1);
    EXPECT_EQ(HomeWorld::LookOf(tile), kSelected);
    EXPECT_EQ(HomeWorld::PathOf(world.cloth().ViewImage->sprite), "character/scienceA");
}

// The other side of the same edge: one coin less still opens the popup with its price, but the
// purchase is refused.
TEST_F(ShopBuy, OneCoinShortShowsThePriceWithTheButtonOffAndBuysNothing) {
    Open(kSciencePrice - 1);
    world.Tap(world.clothTile(ClothPurchased::science).object());
    world.Settle();
    ASSERT_TRUE(world.popupOpen());
    EXPECT_EQ(world.popupPrice(), FormatN0(kSciencePrice));
    EXPECT_FALSE(world.buyButton().interactable());
    EXPECT_TRUE(world.noticeShown("NotEnoughMoney"));
    // The button is tapped although it is off, to show that being off stops the purchase and is
    // not just a look.
    world.Tap(world.buyButton().object());
    world.Settle();
    EXPECT_EQ(world.cm().MoneyNum, kSciencePrice - 1);
    EXPECT_EQ(HomeWorld::LookOf(world.clothTile(ClothPurchased::science)), kLocked);
    EXPECT_EQ(world.store.getInt(SystemConst::PurchasedCloth), 1);
}

// With only the first outfits' state of a new game, position 10 is offered at once; outfits have
// no rule of order like the one HouseOrder checks for houses.
TEST_F(ShopBuy, AnOutfitCanBeBoughtOutOfOrder) {
    Open(kBaseballPrice);
    world.Tap(world.clothTile(ClothPurchased::baseball).object());
    world.Settle();
    EXPECT_TRUE(world.buyButton().interactable());
    EXPECT_EQ(world.popupPrice(), FormatN0(kBaseballPrice));
}

// One popup to try: houses is the set already owned, tapped the bit of the tile, and buyable
// whether that tile is the next in order.
struct OrderCase {
    const char* name;
    int houses;
    HousePurchased::HousePurchasedBit tapped;
    bool buyable;
};

class HouseOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(HouseOrder, OnlyTheNextHouseCanBeBoughtWhateverTheMoney) {
    const OrderCase& c = GetParam();
    HomeWorld world;
    // Plenty of money, yet below the 32-bit limit of 2147483647, so that the order alone decides
    // whether the button is on.
    world.cm().MoneyNum = 2000000000;
    world.cm().HousePurchasedFlag = HousePurchased::ConvertToEnum(c.houses);
    world.OpenHome();
    world.Tap(world.button(*world.views->clothView, "ToHouse"));
    world.Settle();
    world.Tap(world.houseTile(c.tapped).object());
    world.Settle();
    ASSERT_TRUE(world.popupOpen());
    EXPECT_EQ(world.buyButton().interactable(), c.buyable);
    // The order notice is the exact opposite of the button here, because money is never the reason
    // for a refusal.
    EXPECT_EQ(world.noticeShown("BuyInOrder"), !c.buyable);
    EXPECT_FALSE(world.noticeShown("NotEnoughMoney"));
    world.Tap(world.buyButton().object());
    world.Settle();
    // A purchase adds one bit, as in 7 | 8 = 15; a refused one leaves the set as it was.
    EXPECT_EQ(world.cm().HousePurchasedFlag, c.buyable ? (c.houses | c.tapped) : c.houses);
}

// The owned sets are unbroken runs of low bits, so the next house is the set plus one: 1 gives 2,
// 7 gives 8 and 511 gives 512. The other tiles skip at least one house. The names become part of
// the test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Sets, HouseOrder,
                         ::testing::Values(OrderCase{"NewGameB", 1, HousePurchased::corrugatedboardB, true},
                                           OrderCase{"NewGameC", 1, HousePurchased::corrugatedboardC, false},
                                           OrderCase{"NewGameGold", 1, HousePurchased::goldhouse, false},
                                           OrderCase{"SevenRetroA", 7, HousePurchased::retroA, true},
                                           OrderCase{"SevenRetroB", 7, HousePurchased::retroB, false},
                                           OrderCase{"SevenPalatialA", 7, HousePurchased::palatialresidenceA, false},
                                           OrderCase{"AllButGold", 511, HousePurchased::goldhouse, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopBuy, TheNextHouseWithoutTheMoneySaysSo) {
    // 511 is the first nine houses and 256 the last of them, so goldhouse is next in order and the
    // missing coin is the only reason left to refuse.
    Open(kGoldhousePrice - 1, 511, 256);
    ToHouses();
    world.Tap(world.houseTile(HousePurchased::goldhouse).object());
    world.Settle();
    EXPECT_EQ(world.popupPrice(), FormatN0(kGoldhousePrice));
    EXPECT_FALSE(world.buyButton().interactable());
    EXPECT_TRUE(world.noticeShown("NotEnoughMoney"));
    EXPECT_FALSE(world.noticeShown("BuyInOrder"));
}

TEST_F(ShopBuy, BuyingRetroAMovesInStoresItAndShowsTheNewHomeAndGrade) {
    world.cm().Language = Language::LanguageConst::ENGLISH;
    // The 7 coins over the price must remain, which tells a subtraction from a reset to zero. The
    // owned set 7 becomes 7 | 8 = 15 and the selection moves from 4 to 8.
    Open(kRetroAPrice + 7, 7, 4);
    ToHouses();
    world.Tap(world.houseTile(HousePurchased::retroA).object());
    world.Settle();
    world.Tap(world.buyButton().object());
    world.Settle();
    EXPECT_EQ(world.cm().HousePurchasedFlag, 15);
    EXPECT_EQ(world.store.getInt(SystemConst::PurchasedHouse), 15);
    EXPECT_EQ(world.cm().HouseSelectedFlag, HousePurchased::retroA);
    EXPECT_EQ(world.store.getInt(SystemConst::SelectedHouse), 8);
    EXPECT_EQ(world.cm().MoneyNum, 7);
    EXPECT_EQ(world.moneyText(), "7");
    EXPECT_EQ(HomeWorld::PathOf(world.house().ViewImage->sprite), "backdrop/home/retroA");
    EXPECT_EQ(HomeWorld::PathOf(world.house().houseName->sprite), "TextImage/English/retroA");
    EXPECT_EQ(HomeWorld::PathOf(world.cloth().ViewImage->sprite), "character/homeGrade1");
    EXPECT_EQ(HomeWorld::LookOf(world.houseTile(HousePurchased::retroA)), kSelected);
    EXPECT_EQ(HomeWorld::LookOf(world.houseTile(HousePurchased::corrugatedboardC)), kOwned);
}

TEST_F(ShopBuy, TwoPopupsLeaveOneBuyHandlerAndOnePurchasePaysOnce) {
    // Money for three, so a handler left over from the first popup could pay as well: one payment
    // leaves two prices, two would leave one.
    Open(kCorrugatedBPrice * 3);
    ToHouses();
    HouseProduct& tile = world.houseTile(HousePurchased::corrugatedboardB);
    world.Tap(tile.object());
    world.Settle();
    world.Tap(world.button(world.popupPanel(), "Close"));
    world.Settle();
    ASSERT_FALSE(world.popupOpen());
    world.Tap(tile.object());
    world.Settle();
    EXPECT_EQ(world.buyButton().onClick.size(), 1u);
    world.Tap(world.buyButton().object());
    world.Settle();
    EXPECT_EQ(world.cm().MoneyNum, kCorrugatedBPrice * 2);
}

TEST_F(ShopBuy, ASecondTapOnBuyWhileThePopupClosesDoesNotPayAgain) {
    Open(kSciencePrice * 3);
    world.Tap(world.clothTile(ClothPurchased::science).object());
    world.Settle();
    world.Tap(world.buyButton().object());
    // No Settle between the two taps, so the second arrives before the popup has finished closing.
    // Money for three prices means that a shortage cannot be what stops it.
    world.Tap(world.buyButton().object());
    world.Settle();
    EXPECT_EQ(world.cm().MoneyNum, kSciencePrice * 2);
    EXPECT_FALSE(world.popupOpen());
}

}  // namespace
}  // namespace hometest
