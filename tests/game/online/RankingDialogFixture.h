#pragma once
// The ranking dialog templates with the game's assets, an HTTP client, a
// main camera and a 1080 × 1920 screen, opened through PopUpButton, against
// a game server address the test gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/online/DialogRanking.h"
#include "game/online/GameServer.h"
#include "game/online/ItemControllerLimited.h"
#include "game/online/RankingItem.h"
#include "game/settings/LanguageManager.h"
#include "game/state/CommonManager.h"
#include "game/state/StoreKeys.h"
#include "game/support/GameFixture.h"
#include "game/support/NoMissingReferences.h"
#include "game/widgets/InfiniteScroll.h"
#include "game/widgets/PopUpButton.h"
#include "layouts/RankingDialog.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/res/Resources.h"
#include "platform/ui/EventSystem.h"
#include "support/ContentRoot.h"

namespace rankingtest {

namespace SystemConst = Common::SystemConst;

// Rows "1".."count" named "player<i>" with earnings 1000 × (count - i + 1).
inline std::string Rows(int count) {
    // Rows(3) has the totals 3000, 2000 and 1000, and Rows(0) is "[]". All values are written as
    // strings, since the reader refuses bare numbers. The icon wraps at 12 to stay within the
    // image list, whose last index is 11.
    std::string body = "[";
    for (int i = 1; i <= count; ++i) {
        if (i > 1) body += ",";
        body += R"({"ranking":")" + std::to_string(i) + R"(","user_name":"player)" + std::to_string(i) +
                R"(","total_score":")" + std::to_string(1000 * (count - i + 1)) +
                R"(","background_setting":"1","costume_suesd":"2","play_count":"3","icon":")" + std::to_string(i % 12) +
                R"("})";
    }
    return body + "]";
}

class RankingDialogTest : public gametest::GameTest {
protected:
    RankingDialogTest() {
        bp::Screen::setSize(1080, 1920);
        engine->addSystem(&input);
        engine->addSystem(&events);
        http = std::make_unique<bp::HttpClient>(*engine);
        bp::Object::create("Main Camera").add<bp::Camera>();
        bp::Object::create("CommonManager").add<CommonManager>();
        layouts::RegisterRankingDialog();
        // With a stored id the dialog also asks for the player's own row; a test that wants no
        // such request stores an empty one.
        store->setString(SystemConst::UserId, "player0001");
        bp::Log::startCapture();
    }
    // The two systems are members of this class and die before the base class with its engine, so
    // they are taken out of the engine here.
    ~RankingDialogTest() override {
        GameServer::SetBaseAddress({});
        http.reset();
        engine->removeSystem(&events);
        engine->removeSystem(&input);
    }

    // Opens a dialog as the home screen's ranking button does, and runs its first frame.
    DialogRanking& Open() {
        // A frame passes between adding the button and pressing it, so that the button has
        // started. The function returns a reference, which rules out ASSERT, hence the exception.
        // The reference is good until the dialog is closed.
        auto& button = bp::Object::create("RankingButton").add<PopUpButton>();
        step();
        button.ShowDialogRanking();
        step();
        bp::Object* dialog = engine->find("RankingDialog");
        if (!dialog || !dialog->get<DialogRanking>()) throw std::runtime_error("no ranking dialog");
        return *dialog->get<DialogRanking>();
    }

    // Lets every reply in flight arrive and the dialog take it.
    void Settle(int frames = 20) {
        // One reply can lead to the next request, as the list does to the own row, so a single
        // round would not be enough.
        for (int i = 0; i < frames; ++i) {
            http->finish(10);
            step();
        }
    }

    // The name of the subtitle's caption ("rankingToday"), empty without one.
    static std::string Subtitle(const DialogRanking& dialog) {
        return dialog.titleText->sprite ? LanguageManager::CaptionName(*dialog.titleText->sprite) : std::string();
    }

    static InfiniteScroll& List(DialogRanking& dialog) { return *dialog.scrollParent->object().get<InfiniteScroll>(); }

    // The item objects shown, top first, as (list position, rank text, name text).
    struct Row {
        int position;
        std::string rank, name, score;
    };
    static std::vector<Row> ShownRows(DialogRanking& dialog) {
        std::vector<Row> rows;
        InfiniteScroll& list = List(dialog);
        for (const auto& item : list.itemList) {
            // The list reuses its item objects and switches off those beyond the last row.
            if (!item->object().activeSelf()) continue;
            const auto* row = item->object().get<RankingItem>();
            // Items hang downwards from the top, so y is negative. With a scale of 100, y = -300
            // gives 3.5, cut to 3; the added half absorbs rounding errors.
            const int position = static_cast<int>(-item->anchoredPosition().y / list.itemScale() + 0.5f);
            rows.push_back({position, row->ranking->text(), row->userName->text(), row->score->text()});
        }
        return rows;
    }

    int LoadingIndicators() {
        int count = 0;
        for (const auto& root : engine->scenes().active().roots())
            if (root->name == "ServerLoading" && !root->destroyPending()) ++count;
        return count;
    }

    NoMissingReferences references;
    bp::Input input;
    bp::EventSystem events;
    std::unique_ptr<bp::HttpClient> http;

private:
    ContentRoot content_;
};

}  // namespace rankingtest
