#pragma once
// The bonus coin stage: makes the pieces of money, releases them in waves,
// collects what lies under the finger, and once every piece is gone pays
// (score + points) x outfit rate x house rate, stores the points, posts the
// play record and shows the result panel.
#include <memory>
#include <string_view>
#include <vector>

#include "game/bonus/KeptTemplate.h"
#include "game/play/ResultSheet.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "rules/Bonus.h"

class CommonManager;
class Database;
class DragEffects;
class MoneyScript;
class SoundManager;

class BonusManager : public bp::Behaviour {
public:
    using Clip = std::shared_ptr<const bp::AudioClip>;
    enum class Kind { Coin, Cash, Cashs };
    static constexpr float EffectSeconds = 2.0f;

    int pointSum = 0;
    rules::BonusPieces collected;  // the pieces caught, by kind, for the play record
    bool endFlag = false;
    bp::Ref<CommonManager> CM;
    bp::Ref<SoundManager> SM;
    bp::Ref<MoneyScript> ms;
    bp::Ref<DragEffects> DE;
    bp::Template coin_money;
    bp::Template cash1_money;
    bp::Template cash2_money;
    ResultSheet result;
    bp::Ref<bp::Animator> animator;
    std::vector<float> clothRate;
    std::vector<float> backgroundRate;
    std::vector<bp::Ref<bp::Object>> moneys;
    int GetCoinCount = 20;
    KeptTemplate CoinEffect500;
    KeptTemplate CoinEffect10000;
    KeptTemplate CoinEffect1000000;
    bp::Ref<bp::Object> StartEffect;
    Clip BonusBGMClip;
    Clip BonusBGMFinishClip;
    bp::Ref<Database> db;
    bool dbcheck = true;

    // Pieces for a stored difficulty; fallback for any other text.
    static int CoinCountFor(std::string_view difficulty, int fallback);
    // The kind of a roll from 1 to 100: 70 in 100 coins, 25 bills, 5 bundles.
    static Kind KindOfRoll(int roll);
    // One kind drawn as the stage draws each piece's.
    static Kind DrawKind();
    // Kept within the range of int.
    static int CutToInt(std::int64_t amount);

    void onStart() override;
    void onUpdate() override;

    bp::Task BonusStageStart();
    void TouchAct(bp::Vec2 pos);
    static bp::Task CreateMoneyGetEffect(KeptTemplate effect, bp::Vec2 position);
    void SetNullDestroy(bp::Object& obj);
    void CheckMoneyCount();
    // (stored score + pointsum) x outfit rate x house rate, truncated.
    std::int64_t TotalCoin(std::int64_t pointsum);
    void setResultNum();

private:
    const bp::Template& TemplateOf(Kind kind) const;
    void FinishStage();
};
