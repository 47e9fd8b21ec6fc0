// The ranking dialog opened from the home screen with taps on the screen:
// switch tabs, pick an icon on the icon page, close.
#include <gtest/gtest.h>

#include "game/homescene/HomeWorld.h"
#include "game/online/DialogRanking.h"
#include "game/online/GameServer.h"
#include "game/online/IconChangeButton.h"
#include "game/online/IconChangeDialog.h"
#include "game/online/RankingItem.h"
#include "game/online/RankingStandIn.h"
#include "game/settings/LanguageManager.h"
#include "game/state/StoreKeys.h"

namespace {

namespace SystemConst = Common::SystemConst;

// The game server address for one test, set back however the test ends.
struct ServerAddress {
    explicit ServerAddress(const std::string& address) { GameServer::SetBaseAddress(address); }
    ~ServerAddress() { GameServer::SetBaseAddress({}); }
};

TEST(RankingFromHome, TapsOpenTheDialogSwitchTabsPickAnIconAndClose) {
    // The list has a single row named after the period asked for, so the name on screen tells
    // which period's reply is shown.
    RankingStandIn server([](const RankingStandIn::Fields& form) {
        if (RankingStandIn::Field(form, "userId") != "(none)") return RankingStandIn::Reply{200, "[]"};
        const std::string date = RankingStandIn::Field(form, "date");
        return RankingStandIn::Reply{200, R"([{"ranking":"1","user_name":")" + date + R"(","total_score":"1000"}])"};
    });
    // Declared after the server and before the world. Destruction runs the other way round: the
    // world goes first, then the address is reset, and the server goes last.
    const ServerAddress address(server.address());
    HomeWorld world;
    world.store.setString(SystemConst::UserId, "player0001");
    world.open(SceneNames::Home);
    // A load makes its second request only after the first reply, so requests and frames are run
    // in turn, 20 rounds of them, instead of once.
    auto settle = [&] {
        for (int i = 0; i < 20; ++i) {
            world.http.finish(10);
            world.frames(1);
        }
    };

    world.tapObject("ranking");
    settle();
    bp::Object* object = world.engine.find("RankingDialog");
    ASSERT_NE(object, nullptr) << "the ranking button opens the dialog";
    auto& dialog = *object->get<DialogRanking>();
    // Looks the item up anew on each call and reads the child named "0", the first row.
    auto firstName = [&] { return dialog.scrollParent->object().child("0")->get<RankingItem>()->userName->text(); };
    EXPECT_EQ(firstName(), "today");

    world.tapObject("YesterdayTab");
    settle();
    EXPECT_EQ(LanguageManager::CaptionName(*dialog.titleText->sprite), DialogRanking::YesterdayTitle);
    EXPECT_EQ(firstName(), "yesterday");
    world.tapObject("AllTab");
    settle();
    EXPECT_EQ(LanguageManager::CaptionName(*dialog.titleText->sprite), DialogRanking::AllTitle);
    EXPECT_EQ(firstName(), "all");

    world.tapObject("ChangeIcon");
    ASSERT_TRUE(dialog.iconListDialog->object().activeInHierarchy());
    const auto icons = dialog.iconListDialog->object().getInChildren<IconChangeButton>();
    ASSERT_GT(icons.size(), 5u);
    // Tapped by its place on the screen, so the button must really be reachable there and not just
    // present.
    world.tap(icons[5]->object().get<bp::RectTransform>()->screenRect().center());
    // The button's index is what gets stored, so the sixth button gives 5. The same tap also leads
    // back to the list.
    EXPECT_EQ(world.store.getInt(SystemConst::ICON_ID_KEY), 5);
    EXPECT_TRUE(dialog.scrollRanking->activeInHierarchy());

    // Nothing is settled after this tap: the dialog must be gone at once, with no loading
    // indicator left over the home screen.
    world.tapObject("CloseRanking");
    EXPECT_EQ(world.engine.find("RankingDialog"), nullptr);
    EXPECT_EQ(world.engine.find("ServerLoading"), nullptr);
    EXPECT_EQ(world.sceneName(), SceneNames::Home);
}

}  // namespace
