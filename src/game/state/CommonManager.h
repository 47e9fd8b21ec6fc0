#pragma once
// The one game-state object: loads the stored state when it is created (and
// writes the first-launch state), carries the choices one screen hands to the
// next, and counts running time and started performances.
#include <string>

#include "game/scenes/SceneNames.h"
#include "game/state/ClothPurchased.h"
#include "game/state/HousePurchased.h"
#include "game/state/LanguageConst.h"
#include "game/state/MusicNumber.h"
#include "game/state/SingletonBehaviour.h"

class CommonManager : public SingletonBehaviour<CommonManager> {
public:
    float tm = 0;
    bool tutorial = false;
    ClothFlag::ClothPurchased::ClothPurchasedBit ClothPurchasedFlag{};
    HouseFlag::HousePurchased::HousePurchasedBit HousePurchasedFlag{};
    int ClothNum = 0;
    HouseFlag::HousePurchased::HousePurchasedBit HouseSelectedFlag{};
    MusicNum::MusicNumber::MusicFlag EasyClearFlag{};
    MusicNum::MusicNumber::MusicFlag NormalClearFlag{};
    MusicNum::MusicNumber::MusicFlag HardClearFlag{};
    MusicNum::MusicNumber::Difficulty MusicDifficulty = MusicNum::MusicNumber::easy;
    MusicNum::MusicNumber::MusicFlag MusicNum{};
    Language::LanguageConst::LanguageEnum Language{};
    int MoneyNum = 0;
    float bgmVoloume = 1.0f;
    float seVoloume = 1.0f;
    std::string BeforeSceneName = SceneNames::Title;
    bool musicFlag = false;

    void onCreate() override;
    void onUpdate() override;

    // Adds one to the stored count of started performances.
    void PlayCount();
    // The stored fields again, as the save holds them (after an event that was not kept).
    void ReadBackStoredState();

private:
    void LoadState();
    void WriteFirstLaunchState();
    void WriteFirstLaunchValues();
};
