#pragma once
// The only place where the player's money changes: keeps it between MIN and
// MAX, stores it at once, and shows it where the scene has a money text.
#include <cstdint>
#include <string>

#include "game/state/SingletonBehaviour.h"
#include "platform/ui/Text.h"

class CommonManager;

class MoneyScript : public SingletonBehaviour<MoneyScript> {
public:
    static constexpr int MAX = 2000000000;
    static constexpr int MIN = 0;

    bp::Ref<bp::Text> MoneyText;
    CommonManager* commonManager = nullptr;

    void onStart() override;

    void AddMoney(int num);
    // The same where no wallet is on screen (a payment settled at start).
    static void AddTo(CommonManager& state, std::int64_t num);
    void SubMoney(int num);
    void printMoney(int num);

    // The amount after a change, computed exactly and clamped to MIN..MAX.
    static int Bounded(std::int64_t amount);

private:
    CommonManager* State();
};

// A whole number with comma digit grouping ("n0"): 1234567 → "1,234,567".
std::string FormatN0(std::int64_t value);
