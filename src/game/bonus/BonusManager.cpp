/*
 * Runs the bonus stage from making the pieces to paying out. onStart creates them all inactive in
 * moneys, and BonusStageStart then wakes them in waves while onUpdate collects those under the
 * held pointer. TouchAct adds to pointSum and collected, empties the piece's slot, and has endFlag
 * raised once no slot is filled. From then on onUpdate shows the result panel instead, and dbcheck
 * lets FinishStage save and pay a single time.
 */
#include "game/bonus/BonusManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "game/audio/SoundManager.h"
#include "game/bonus/DragEffects.h"
#include "game/bonus/MoveCoin.h"
#include "game/online/Database.h"
#include "game/play/PendingPerformance.h"
#include "game/play/Resultdisplay.h"
#include "game/state/CommonManager.h"
#include "game/state/HousePurchased.h"
#include "game/state/MoneyScript.h"
#include "game/state/ResourcePaths.h"
#include "game/state/SaveEvent.h"
#include "game/state/SoundFileConst.h"
#include "game/state/StoreKeys.h"
#include "game/state/StoredChoice.h"
#include "game/state/Tuning.h"
#include "platform/core/Engine.h"
#include "platform/device/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/store/SettingsStore.h"
#include "rules/PlayLog.h"
#include "rules/Score.h"

namespace SystemConst = Common::SystemConst;

namespace {

// An authored rate; a missing entry leaves the amount unscaled.
float RateAt(const std::vector<float>& rates, int index) {
    return index >= 0 && index < static_cast<int>(rates.size()) ? rates[index] : 1.0f;
}

}  // namespace

int BonusManager::CoinCountFor(std::string_view difficulty, int fallback) {
    const rules::Level level = rules::LevelOf(difficulty);
    if (level == rules::Level::Other) return fallback;
    const rules::PieceCount count = rules::BonusPieceCount(level);
    // end is exclusive: a min of 10 and an end of 15 give 10 to 14 pieces.
    return bp::Random::range(count.min, count.end);
}

BonusManager::Kind BonusManager::KindOfRoll(int roll) {
    // Upper bounds are inclusive: 70 is a coin, 71 to 95 a bill and 96 up a bundle.
    if (roll <= 70) return Kind::Coin;
    if (roll <= 95) return Kind::Cash;
    return Kind::Cashs;
}

BonusManager::Kind BonusManager::DrawKind() { return KindOfRoll(bp::Random::range(1, 101)); }

const bp::Template& BonusManager::TemplateOf(Kind kind) const {
    switch (kind) {
        case Kind::Cash: return cash1_money;
        case Kind::Cashs: return cash2_money;
        case Kind::Coin: break;
    }
    return coin_money;
}

void BonusManager::onStart() {
    auto& engine = bp::Engine::current();
    GetCoinCount = CoinCountFor(engine.settings().getString(SystemConst::Difficulty), GetCoinCount);
    CM = CommonManager::Instance();
    SM = SoundManager::Instance();
    db = object().get<Database>();

    moneys.clear();
    for (int i = 0; i < GetCoinCount; ++i) {
        const bp::Template& recipe = TemplateOf(DrawKind());
        // An unset template gives no piece, so the stage may hold fewer than GetCoinCount.
        if (!recipe) continue;
        bp::Object& piece = recipe.instantiate();
        piece.setActive(false);
        piece.transform.position = {bp::Random::range(-1.0f, 1.0f), -5.0f};
        piece.transform.depth = -5.0f;
        if (auto* move = piece.get<MoveCoin>()) move->SetBonusManager(*this);
        moneys.push_back(piece.ref());
    }
    startTask(BonusStageStart());
}

bp::Task BonusManager::BonusStageStart() {
    co_await bp::waitSeconds(1.0f);
    if (StartEffect) StartEffect->setActive(true);
    if (SM) SM->StartBgm(BonusBGMClip);
    co_await bp::waitSeconds(bp::Random::range(1.0f, 3.0f));
    for (std::size_t i = 0; i < moneys.size(); ++i) {
        if (moneys[i]) moneys[i]->setActive(true);
        // The first piece flies alone and the rest go ten at a time: 25 pieces leave as 1, 10, 10
        // and 4. The second test saves a wait after the last piece.
        if (i % 10 == 0 && i + 1 < moneys.size()) co_await bp::waitSeconds(bp::Random::range(0.25f, 1.0f));
    }
}

void BonusManager::onUpdate() {
    if (endFlag) {
        if (animator) animator->SetInteger("move", 0);
        if (DE) DE->StopTrail();
        setResultNum();
        if (result.display) result.display->ResultDisplay();
        if (dbcheck) FinishStage();
        return;
    }
    if (!bp::Input::pointerHeld()) {
        if (animator) animator->SetInteger("move", 0);
        if (DE) DE->StopTrail();
        return;
    }
    TouchAct(bp::Input::pointerPosition());
    if (DE) DE->Drag_Effect();
    // 0 is the value set while no finger is down, so outfit numbers are shifted up by one.
    if (animator) animator->SetInteger("move", (CM ? CM->ClothNum : 0) + 1);
}

void BonusManager::FinishStage() {
    // Lowered before anything else, because onUpdate comes back here on the next frame and would
    // otherwise pay twice.
    dbcheck = false;
    if (SM) {
        SM->GameMusic(BonusBGMFinishClip);
        SM->StartSeNonStop(Sound::SoundFileConst::Bonus);
    }
    const bool kept = SaveEvent::Run("the end of the bonus stage", [this] {
        auto& store = bp::Engine::current().settings();
        store.setInt(SystemConst::Bonusstage, pointSum);
        // The record carries the pieces beside the performance's taps.
        if (auto log = rules::DecodePlayLog(store.getString(SystemConst::Performance));
            auto* performance = std::get_if<rules::PlayLog>(&log)) {
            // A stored text that does not decode to a PlayLog is left as it is.
            performance->pieces = collected;
            store.setString(SystemConst::Performance, rules::EncodePlayLog(*performance));
        }
        if (ms) ms->AddMoney(CutToInt(TotalCoin(pointSum)));
        if (db) Database::QueueRecord(CM.get());
        PendingPerformance::Settled();
    });
    // Nothing is sent when SaveEvent::Run returns false.
    if (kept && db) startTask(db->SendQueued());
}

void BonusManager::TouchAct(bp::Vec2 pos) {
    bp::Camera* camera = bp::Camera::main();
    if (!camera) return;
    // Overlapping pieces can be collected in the same frame, each with its own points and effect.
    for (bp::BoxCollider2D* hit : bp::Physics2D::overlapPointAll(camera->screenToWorld(pos))) {
        bp::Object& piece = hit->object();
        const KeptTemplate* effect = nullptr;
        if (piece.tag == SystemConst::COIN) {
            pointSum += SystemConst::COINPOINT;
            ++collected.coins;
            effect = &CoinEffect500;
        } else if (piece.tag == SystemConst::CASH) {
            pointSum += SystemConst::CASHPOINT;
            ++collected.bills;
            effect = &CoinEffect10000;
        } else if (piece.tag == SystemConst::CASHS) {
            pointSum += SystemConst::CASHSPOINT;
            ++collected.bundles;
            effect = &CoinEffect1000000;
        } else {
            return;
        }
        if (*effect) startTask(CreateMoneyGetEffect(*effect, piece.worldPosition()));
        if (SM) SM->StartSeNonStop(Sound::SoundFileConst::Coin);
        SetNullDestroy(piece);
        CheckMoneyCount();
    }
}

// The template is passed by value, so the task keeps its own copy across the wait.
bp::Task BonusManager::CreateMoneyGetEffect(KeptTemplate effect, bp::Vec2 position) {
    bp::Object& clone = effect.recipe.instantiate(effect.parent.get());
    clone.setWorldPosition(position);
    clone.transform.rotation = 0;
    clone.setActive(true);
    // A Ref is kept across the wait, since the clone may be destroyed by something else in the
    // meantime.
    const bp::Ref<bp::Object> shown = clone.ref();
    co_await bp::waitSeconds(EffectSeconds);
    if (shown) bp::Object::destroy(*shown);
}

void BonusManager::SetNullDestroy(bp::Object& obj) {
    bp::Object::destroy(obj);
    const bp::Ref<bp::Object> target = obj.ref();
    // Slots are emptied, not erased: BonusStageStart walks moneys by index between waits, and
    // erasing would shift the pieces so that some were never released.
    for (auto& entry : moneys)
        if (entry == target) entry = nullptr;
}

void BonusManager::CheckMoneyCount() {
    // Pieces not yet released fill their slots too, so clearing one wave does not end the stage
    // early.
    if (std::none_of(moneys.begin(), moneys.end(), [](const bp::Ref<bp::Object>& piece) { return bool(piece); }))
        endFlag = true;
}

std::int64_t BonusManager::TotalCoin(std::int64_t pointsum) {
    const auto& store = bp::Engine::current().settings();
    const int house = HouseFlag::HousePurchased::ConvertToNumber(StoredChoice::SelectedHouse(store));
    // With a score of 1000, 500 points and rates of 1.5 and 2, this gives 4500. A house or outfit
    // beyond its list of rates counts as 1.
    return rules::Earnings(store.getFloat(SystemConst::Score), pointsum, RateAt(clothRate, CM ? CM->ClothNum : 0),
                           RateAt(backgroundRate, house));
}

void BonusManager::setResultNum() {
    const auto& store = bp::Engine::current().settings();
    result.Fill({store.getInt(SystemConst::Successes), store.getInt(SystemConst::Failures),
                 store.getInt(SystemConst::Avoidances), store.getInt(SystemConst::MAX_COMBO),
                 CutToInt(TotalCoin(pointSum))});
}

int BonusManager::CutToInt(std::int64_t amount) {
    // A plain cast could wrap to a negative number; here 3,000,000,000 becomes 2,147,483,647.
    return static_cast<int>(
        std::clamp<std::int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
