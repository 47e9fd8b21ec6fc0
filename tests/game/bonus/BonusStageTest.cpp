// The bonus stage on the headless backend with its real layout: pieces,
// waves, touches, the end of the stage and its payment.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "game/bonus/BonusWorld.h"
#include "game/bonus/MoveCoin.h"
#include "game/online/GameServer.h"
#include "game/online/RecordServer.h"
#include "game/play/Resultdisplay.h"
#include "game/scenes/SceneNames.h"
#include "game/state/HousePurchased.h"
#include "game/state/MoneyScript.h"
#include "layouts/BonusgameParts.h"
#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "platform/device/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

// A tag outside these three makes at() throw, so an unexpected kind of piece fails the test
// instead of counting as zero points.
int PointsOf(const std::string& tag) {
    static const std::map<std::string, int> points{{"coin", 500}, {"cash", 10000}, {"cashs", 100000}};
    return points.at(tag);
}

// Counts equal names in a list, used on the one-shot sounds still playing, where the same clip can
// appear twice.
int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// Holds one game per test. Collected and fallen pieces leave empty references in the stage's
// moneys list, which keeps its size, so the helpers look at the references and not at the length.
class BonusStage : public ::testing::Test {
protected:
    // The world member is already built when SetUp runs, so the launch frames come before the seed
    // and the stage's own draws start from the same state on each run.
    void SetUp() override { bp::Random::seed(3); }

    // Holds a piece still at a point of the world, in flight.
    void pin(bp::Object& piece, bp::Vec2 at) {
        // A kinematic body is not moved by gravity, and the zero velocity takes away what speed it
        // had. The piece is activated last, so it first appears at the wanted point and not where
        // the stage had put it.
        auto* body = piece.get<bp::Rigidbody2D>();
        body->setBodyType(bp::BodyType::Kinematic);
        body->setVelocity({0, 0});
        piece.setWorldPosition(at);
        piece.setActive(true);
    }
    // Empty references are passed over; the result is null when no piece of that kind is left,
    // which callers have to check.
    bp::Object* firstOfKind(const std::string& tag) {
        for (auto& piece : world.stage->moneys)
            if (piece && piece->tag == tag) return piece.get();
        return nullptr;
    }
    int piecesLeft() {
        return static_cast<int>(std::count_if(world.stage->moneys.begin(), world.stage->moneys.end(),
                                              [](const auto& piece) { return bool(piece); }));
    }

    BonusWorld world;
};

// The single frame after openStage is the one in which the controller starts and fills moneys;
// before it the list is empty.
TEST_F(BonusStage, MakesThePiecesOfItsStoredDifficultyInactiveBelowTheScreen) {
    world.storePerformance("normal", 300);
    world.openStage();
    world.frames(1);
    const auto& pieces = world.stage->moneys;
    EXPECT_EQ(static_cast<int>(pieces.size()), world.stage->GetCoinCount);
    // The number of pieces is drawn at random, so the test checks the range for this difficulty,
    // both ends included, and not one fixed number.
    EXPECT_GE(pieces.size(), 25u);
    EXPECT_LE(pieces.size(), 44u);
    for (const auto& piece : pieces) {
        ASSERT_TRUE(piece);
        EXPECT_FALSE(piece->activeSelf());
        EXPECT_TRUE(piece->tag == "coin" || piece->tag == "cash" || piece->tag == "cashs") << piece->tag;
        EXPECT_NE(piece->get<bp::BoxCollider2D>(), nullptr);
        EXPECT_NE(piece->get<MoveCoin>(), nullptr);
        // The start height is one exact value, while x may lie anywhere from -1 to 1.
        EXPECT_FLOAT_EQ(piece->worldPosition().y, -5);
        EXPECT_LE(std::abs(piece->worldPosition().x), 1.0f);
    }
}

struct WaveCase {
    int pieces;
    std::vector<std::pair<int, int>> waves;  // first and last piece of each wave
};

class Waves : public ::testing::TestWithParam<WaveCase> {};

// Notes the frame in which each piece first becomes active, then groups neighbouring pieces with
// the same frame into waves and compares those with the expected ranges. The pauses are random, so
// they are checked against limits.
TEST_P(Waves, ReleaseOnePieceThenTensAfterPauses) {
    bp::Random::seed(5);
    BonusWorld world;
    world.storePerformance("", 300);
    BonusManager& stage = world.openStage();
    // An empty list shows that the controller has not started, so the piece count set next still
    // comes in time. The later check on the size of releasedAt confirms that the stage used it.
    ASSERT_TRUE(stage.moneys.empty());
    stage.GetCoinCount = GetParam().pieces;
    std::map<int, long> releasedAt;  // piece → frame of its release
    // runWhile calls the condition before each frame, so starting at -1 makes the first call read
    // 0, when no frame has run yet.
    long frame = -1;                 // frames run since the stage began
    bool startShown = false;
    world.runWhile(
        [&] {
            ++frame;
            if (stage.StartEffect && stage.StartEffect->activeSelf()) startShown = true;
            // A piece is recorded once, at its first active frame, and the entry stays even if the
            // piece is removed before the later waves go up.
            for (int i = 0; i < static_cast<int>(stage.moneys.size()); ++i)
                if (!releasedAt.count(i) && stage.moneys[i] && stage.moneys[i]->activeSelf()) releasedAt[i] = frame;
            // Without the test for an empty list the loop would stop at once, because before the
            // first frame both sizes are 0 and 0 < 0 is false.
            return stage.moneys.empty() || releasedAt.size() < stage.moneys.size();
        },
        1200);
    ASSERT_EQ(static_cast<int>(releasedAt.size()), GetParam().pieces);
    EXPECT_TRUE(startShown);
    // Released 1 s + 1..3 s after the start, in game time.
    EXPECT_GE(releasedAt[0], 2 * 60 - 1);
    // Two to four seconds are 120 to 240 frames; with the slack for frame rounding the accepted
    // range is 119 to 242.
    EXPECT_LE(releasedAt[0], 4 * 60 + 2);

    // The map is walked in piece order, and a piece opens a new wave when its frame differs from
    // that of the current wave's first piece. With releases at frames 150, 180 and 200 for pieces
    // 0, 1 to 10 and 11 to 20, this gives {0,0}, {1,10}, {11,20}.
    std::vector<std::pair<int, int>> waves;
    for (const auto& [piece, at] : releasedAt)
        if (waves.empty() || releasedAt[waves.back().first] != at) waves.push_back({piece, piece});
        else waves.back().second = piece;
    EXPECT_EQ(waves, GetParam().waves);
    for (std::size_t w = 1; w < waves.size(); ++w) {
        // The pause runs from the first piece of one wave to the first of the next. A quarter
        // second to one second is 15 to 60 frames, widened by one frame at both ends.
        const long pause = releasedAt[waves[w].first] - releasedAt[waves[w - 1].first];
        EXPECT_GE(pause, 15 - 1) << "wave " << w;
        EXPECT_LE(pause, 60 + 1) << "wave " << w;
    }
}

// With 21 pieces the waves come out even, 1 + 10 + 10. With 25 there are 4 left over, which must
// go up as a shorter last wave, 21 to 24, without reading past the end of the list.
INSTANTIATE_TEST_SUITE_P(Stages, Waves,
                         ::testing::Values(WaveCase{21, {{0, 0}, {1, 10}, {11, 20}}},
                                           WaveCase{25, {{0, 0}, {1, 10}, {11, 20}, {21, 24}}}));

TEST_F(BonusStage, StartsItsMusicLoopedWithTheStartEffect) {
    world.storePerformance("easy", 300);
    BonusManager& stage = world.openStage();
    // 62 frames are just over one second, the delay before the start effect appears; the 180
    // frames further down bring the total to 242, by which time it must be gone.
    world.frames(62);
    EXPECT_TRUE(stage.StartEffect->activeSelf());
    auto& music = *world.sound().bgmSpeaker;
    EXPECT_EQ(music.clip(), stage.BonusBGMClip);
    // Two empty references would compare equal in the line above, so the clip must also be shown
    // to exist.
    ASSERT_TRUE(stage.BonusBGMClip);
    EXPECT_TRUE(music.loop());
    EXPECT_TRUE(music.isPlaying());
    world.frames(3 * 60);
    EXPECT_FALSE(stage.StartEffect->activeSelf()) << "the start effect goes after a while";
}

// Builds no game, so it sets the resource root itself. The first loop catches listed paths without
// a file; the second catches a needed file that is absent from the list, which the first loop
// cannot notice.
TEST(BonusLayout, ListsPicturesAndClipsThatExistForBackgroundDecoding) {
    bp::Resources::setRoot(std::filesystem::path(BEATPURSE_SOURCE_DIR) / "assets");
    const auto assets = layouts::bonusgame::Assets();
    for (const auto& path : assets) EXPECT_FALSE(bp::Resources::find(path).empty()) << path;
    for (const char* wanted :
         {"Bonus/coin.png", "Bonus/cashs.png", "Bonus/Effect/get100000.png", "Bonus/background.png",
          "Particle/sparkle.png", "character/baseballA.png", "Play/resultPanel.png",
          "TextImage/TraditionalChinese/bonusStage.png", "BGM/BonusStage.ogg", "BGM/BonusFinish.ogg"})
        EXPECT_NE(std::find(assets.begin(), assets.end(), wanted), assets.end()) << wanted;
}

// What lies under the finger beside a coin and a bill, and what the touch collects.
struct TouchCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores, as GoogleTest requires.
    const char* name;
    // A smaller depth is nearer to the player: 5 lies behind the pieces and -9 in front of them.
    // Without a value no blocker is made.
    std::optional<float> blockerDepth;  // another kind of collider at the same point
    bool collects;
};

class Touches : public BonusStage, public ::testing::WithParamInterface<TouchCase> {};

// Puts a coin and a bill on one point, presses there once, and checks that both are taken or
// neither, depending on what else the touch meets and in which order.
TEST_P(Touches, CollectEveryPieceUnderTheFingerUntilAHitOfAnotherKind) {
    world.storePerformance("hard", 300);
    BonusManager& stage = world.openStage();
    world.frames(1);
    bp::Object* coin = firstOfKind("coin");
    bp::Object* bill = firstOfKind("cash");
    // The test needs both kinds among the pieces drawn with the fixture's seed; it stops here if
    // one is absent, before the pointers are used.
    ASSERT_TRUE(coin && bill);
    const bp::Vec2 at{1.5f, 2.0f};
    pin(*coin, at);
    pin(*bill, at);
    if (GetParam().blockerDepth) {
        world.engine.build([&] {
            bp::Object& wall = bp::Object::create("Wall");
            wall.tag = "wall";
            wall.transform.position = at;
            wall.transform.depth = *GetParam().blockerDepth;
            // Three units wide and centred on the same point, so the wall is certainly under the
            // finger and its depth alone decides the result.
            wall.add<bp::BoxCollider2D>().setSize({3, 3});
        });
    }
    const int before = piecesLeft();
    // One frame runs with the pieces and the wall in place before the finger goes down, so the
    // touch is tested against colliders at their new positions.
    world.frames(1);
    world.press(at);
    world.frames(1);

    if (GetParam().collects) {
        // One press takes both pieces, 500 + 10000 = 10500 points, with one effect and one sound
        // for each of them.
        EXPECT_EQ(stage.pointSum, 500 + 10000);
        EXPECT_EQ(piecesLeft(), before - 2);
        const auto effects = world.engine.find("Effects")->children().size();
        EXPECT_EQ(effects, 2u);
        EXPECT_EQ(Count(world.sound().seSpeaker->oneShotsPlaying(), "coin_02"), 2);
        // Two seconds are 120 frames; the two extra ones allow for rounding and for the removal
        // itself.
        world.frames(2 * 60 + 2);
        EXPECT_EQ(world.engine.find("Effects")->children().size(), 0u) << "pick-up effects show for 2 s";
    } else {
        EXPECT_EQ(stage.pointSum, 0);
        EXPECT_EQ(piecesLeft(), before);
    }
    // Other pieces of the stage are still there in both outcomes, so collecting these two must not
    // end it.
    EXPECT_FALSE(stage.endFlag);
}

INSTANTIATE_TEST_SUITE_P(Blockers, Touches,
                         ::testing::Values(TouchCase{"Alone", std::nullopt, true},
                                           TouchCase{"OtherKindBehind", 5.0f, true},
                                           TouchCase{"OtherKindInFront", -9.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tests call catchEverything first: it fills expectedPoints and moneyBefore, and runs the
// stage up to the frame in which the last piece is taken.
class Payment : public BonusStage {
protected:
    // Score 1234.5, outfit rate 1.5, house rate 2.5, every piece caught by one touch.
    void catchEverything() {
        world.storePerformance("easy", 1234.5f);
        world.store.setInt("SelectedHouse", HouseFlag::HousePurchased::retroA);
        world.cm().ClothNum = 2;
        BonusManager& stage = world.openStage();
        // The rates below have to be in place before the controller starts, which the empty list
        // confirms.
        ASSERT_TRUE(stage.moneys.empty());
        // Entry 2, the one ClothNum picks, is the only one that is not 1, and in the house table
        // it is entry 3, for retroA. A wrong index would therefore pay at rate 1 and show in the
        // sum.
        stage.clothRate = {1, 1, 1.5f, 1, 1, 1, 1, 1, 1, 1, 1};
        stage.backgroundRate = {1, 1, 1, 2.5f, 1, 1, 1, 1, 1, 1};
        world.frames(1);
        // The points are added up before the touch, because a collected piece leaves an empty
        // reference whose tag can no longer be read.
        for (const auto& piece : stage.moneys) expectedPoints += PointsOf(piece->tag);
        for (const auto& piece : stage.moneys) pin(*piece, {0, 3});
        // Read before the press, since the end of the stage adds the payment to this same number.
        moneyBefore = world.cm().MoneyNum;
        world.frames(1);
        world.press({0, 3});
        world.frames(1);
    }

    int expectedPoints = 0;
    int moneyBefore = 0;
};

TEST_F(Payment, PaysScorePlusPointsTimesBothRatesAndStoresThePointsAlone) {
    catchEverything();
    BonusManager& stage = *world.stage;
    ASSERT_TRUE(stage.endFlag);
    EXPECT_EQ(stage.pointSum, expectedPoints);
    world.frames(1);
    // The product is cut down to a whole number, not rounded. If the pieces were worth 20500
    // points, (1234.5 + 20500) * 1.5 * 2.5 = 81504.375 would pay 81504.
    const int paid = static_cast<int>((1234.5f + expectedPoints) * 1.5f * 2.5f);
    EXPECT_EQ(world.store.getInt("bonusstageresult"), expectedPoints);
    // The record carries the pieces by kind beside the performance's taps.
    const auto log = std::get<rules::PlayLog>(rules::DecodePlayLog(world.store.getString("performance")));
    EXPECT_EQ(log.pieces.points(), expectedPoints);
    EXPECT_EQ(log.pieces.count(), static_cast<int>(stage.moneys.size()));
    // The one tap written by storePerformance must survive when the pieces are added to the
    // record.
    EXPECT_EQ(log.taps.size(), 1u);
    EXPECT_EQ(world.cm().MoneyNum, moneyBefore + paid);
    // The payment has to reach both the running game's money and the stored value, or the two
    // would disagree at the next start.
    EXPECT_EQ(world.store.getInt("Money"), moneyBefore + paid);
    EXPECT_EQ(stage.result.earnings->text(), FormatN0(paid));
    // These four numbers come unchanged from the keys that storePerformance wrote.
    EXPECT_EQ(stage.result.successes->text(), "41");
    EXPECT_EQ(stage.result.failures->text(), "3");
    EXPECT_EQ(stage.result.avoidances->text(), "7");
    EXPECT_EQ(stage.result.maxCombo->text(), "25");
}

TEST_F(Payment, HappensOnceWithItsSoundsAndOneRecordHoweverLongTheResultShows) {
    RecordServer server;
    // Set before the stage ends, so that its record goes to the server inside this test, where it
    // can be counted.
    GameServer::SetBaseAddress(server.address());
    catchEverything();
    BonusManager& stage = *world.stage;
    world.release({0, 3});
    world.frames(1);
    // Taken once the payment is done; the comparison after the long wait shows that nothing was
    // added a second time.
    const int paidMoney = world.cm().MoneyNum;
    EXPECT_EQ(Count(world.sound().seSpeaker->oneShotsPlaying(), "bonus"), 1);
    auto& music = *world.sound().bgmSpeaker;
    EXPECT_EQ(music.clip(), stage.BonusBGMFinishClip);
    EXPECT_FALSE(music.loop());

    world.frames(30);
    // The sound may have finished by now, so none or one is right; two would mean that it was
    // started again.
    EXPECT_LE(Count(world.sound().seSpeaker->oneShotsPlaying(), "bonus"), 1);
    // The request travels in real time while frames are simulated as fast as they run, so the wait
    // is for the record itself, with a high frame limit as a stop.
    world.runWhile([&] { return server.records().empty(); }, 100000);
    // Ten more seconds of game time with the result showing, in which a second payment or record
    // would turn up.
    world.frames(600);
    // The address is static and would outlast this test. It is reset before the ASSERT lines,
    // which return early when they fail.
    GameServer::SetBaseAddress("");

    EXPECT_EQ(world.cm().MoneyNum, paidMoney);
    EXPECT_EQ(world.store.getInt("bonusstageresult"), expectedPoints);
    const auto records = server.records();
    ASSERT_EQ(records.size(), 1u);
    const auto& fields = records[0].fields;
    auto field =
        std::find_if(fields.begin(), fields.end(), [](const auto& f) { return f.first == "bonusstageresult"; });
    ASSERT_NE(field, fields.end());
    EXPECT_EQ(field->second, std::to_string(expectedPoints));
    EXPECT_TRUE(world.stage->result.display->GameClear->activeSelf());
}

TEST_F(BonusStage, GoesOnWhileOnePieceIsUpAndEndsWhenTheLastIsCollected) {
    world.storePerformance("easy", 100);
    BonusManager& stage = world.openStage();
    world.frames(1);
    ASSERT_GT(stage.moneys.size(), 1u);
    // A reference to the object itself, so the loop can leave this piece out and put it at a point
    // the first press does not touch.
    bp::Object& last = *stage.moneys.back();
    for (const auto& piece : stage.moneys)
        if (piece.get() != &last) pin(*piece, {0, 3});
    pin(last, {1.5f, 2.0f});
    world.frames(1);
    world.press({0, 3});
    world.frames(1);
    // The finger goes up again so that the second press counts as a new touch.
    world.release({0, 3});
    // One second for the stage to end too early if it is going to; it must still be waiting for
    // the last piece.
    world.frames(60);
    EXPECT_EQ(piecesLeft(), 1);
    EXPECT_FALSE(stage.endFlag) << "one piece is still up";

    world.press({1.5f, 2.0f});
    world.frames(1);
    EXPECT_EQ(piecesLeft(), 0);
    EXPECT_TRUE(stage.endFlag);
}

TEST_F(BonusStage, WhosePiecesAllFallUncaughtStillEndsAndPaysTheScore) {
    world.storePerformance("easy", 800);
    // Outfit and house are both entry 0, the same entries the expected rate is read from at the
    // end.
    world.cm().ClothNum = 0;
    world.store.setInt("SelectedHouse", 0);
    BonusManager& stage = world.openStage();
    const int moneyBefore = world.cm().MoneyNum;
    // The limit is 3600 frames, one minute of game time; if it runs out, the check below reports
    // how many pieces are left.
    world.runWhile([&] { return !stage.endFlag; }, 60 * 60);
    ASSERT_TRUE(stage.endFlag) << piecesLeft() << " pieces left";
    world.frames(1);
    EXPECT_EQ(stage.pointSum, 0);
    EXPECT_EQ(world.store.getInt("bonusstageresult"), 0);
    EXPECT_FALSE(stage.dbcheck);
    const float rate = stage.clothRate.at(0) * stage.backgroundRate.at(0);
    // With no points the payment is the score times both rates, cut to a whole number; at rates of
    // 1 that is 800.
    EXPECT_EQ(world.cm().MoneyNum, moneyBefore + static_cast<int>(800 * rate));
}

TEST_F(BonusStage, FlyingPiecesRiseOnLayerTenAndFallOnLayerEight) {
    world.storePerformance("easy", 300);
    BonusManager& stage = world.openStage();
    world.runToRelease();
    // Piece 0 goes up alone as the first wave. The Ref turns empty when the object is destroyed,
    // which ends the loop below.
    bp::Ref<bp::Object> first = stage.moneys[0];
    std::set<int> rising, falling;
    world.runWhile(
        [&] {
            if (!first) return false;
            const float vy = first->get<bp::Rigidbody2D>()->velocity().y;
            // Speeds between -0.5 and 0.5 are left out, because near the top of the flight the
            // layer may change a frame before or after the direction does.
            if (vy > 0.5f) rising.insert(first->layer);
            if (vy < -0.5f) falling.insert(first->layer);
            return true;
        },
        60 * 20);
    EXPECT_FALSE(first) << "a piece is removed once it leaves the band";
    // The sets gather the layers of all sampled frames, so equality with a single value means that
    // the piece had no other layer while rising or falling.
    EXPECT_EQ(rising, std::set<int>{10});
    EXPECT_EQ(falling, std::set<int>{8});
}

TEST_F(BonusStage, WaitsWhileTheGameIsOutOfSightAndGoesOnWhenItIsBack) {
    world.storePerformance("easy", 300);
    BonusManager& stage = world.openStage();
    world.runToRelease();
    world.frames(10);
    bp::Ref<bp::Object> first = stage.moneys[0];
    ASSERT_TRUE(first);

    bp::Input::injectFocus(false, bp::MonotonicClock::now());
    // One frame lets the loss of focus take effect; only then is the position noted that must
    // hold.
    world.frames(1);
    const bp::Vec2 held = first->worldPosition();
    // Thirty seconds, far longer than a flight, so a piece that still moved would have fallen and
    // been removed.
    world.frames(60 * 30);
    ASSERT_TRUE(first) << "a piece fell while the game was away";
    // Exact equality is meant: while the game is away the piece may not drift even slightly.
    EXPECT_EQ(first->worldPosition().x, held.x);
    EXPECT_EQ(first->worldPosition().y, held.y);
    EXPECT_FALSE(stage.endFlag);

    bp::Input::injectFocus(true, bp::MonotonicClock::now());
    world.frames(5);
    EXPECT_NE(first->worldPosition().y, held.y);
    EXPECT_EQ(bp::Time::timeScale(), 1.0f);
}

// The time scale is static and outlives the scene, so a stage left while paused has to put it back
// or the next scene would stand still.
TEST_F(BonusStage, LeavingWhileAwayLeavesGameTimeRunning) {
    world.storePerformance("easy", 300);
    world.openStage();
    bp::Input::injectFocus(false, bp::MonotonicClock::now());
    world.frames(2);
    ASSERT_EQ(bp::Time::timeScale(), 0.0f);
    world.engine.scenes().load(SceneNames::Home);
    world.frames(2);
    EXPECT_EQ(bp::Time::timeScale(), 1.0f);
    // Focus is given back as well, so the state of being away is not left behind in the static
    // input.
    bp::Input::injectFocus(true, bp::MonotonicClock::now());
    world.frames(1);
}

}  // namespace
