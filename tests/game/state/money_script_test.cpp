// The wallet: bounds, storage and the shown amount.
#include <cstdint>

#include "game/state/CommonManager.h"
#include "game/state/MoneyScript.h"
#include "game/support/GameFixture.h"

namespace {

using bp::Object;

class Wallet : public gametest::GameTest {
protected:
    void SetUp() override {
        // MoneyText is assigned inside the batch, so it is in place before the creation steps run.
        // The frame stepped afterwards is what puts the first amount into the label.
        engine->build([&] {
            common = &Object::create("CommonManager").add<CommonManager>();
            Object& canvas = Object::create("MoneyLabel");
            text = &canvas.add<bp::Text>();
            wallet = &Object::create("Money").add<MoneyScript>();
            wallet->MoneyText = text;
        });
        step();
    }
    // Writes the field directly, past the wallet, so neither the store nor the label follows until
    // a wallet call.
    void setMoney(int amount) { common->MoneyNum = amount; }

    CommonManager* common = nullptr;
    bp::Text* text = nullptr;
    MoneyScript* wallet = nullptr;
};

TEST_F(Wallet, ShowsTheAmountOnItsFirstFrame) { EXPECT_EQ(text->text(), "1,000"); }

TEST_F(Wallet, AddStoresButDoesNotRefreshTheText) {
    wallet->AddMoney(500);
    EXPECT_EQ(common->MoneyNum, 1500);
    EXPECT_EQ(store->getInt("Money"), 1500);
    EXPECT_EQ(text->text(), "1,000");
}

// 1000 - 1500 would be -500; the balance, the stored value and the label must all show 0 instead.
TEST_F(Wallet, SubtractRefreshesTheTextAndStopsAtZero) {
    wallet->SubMoney(1500);
    EXPECT_EQ(common->MoneyNum, 0);
    EXPECT_EQ(store->getInt("Money"), 0);
    EXPECT_EQ(text->text(), "0");
}

struct BoundCase {
    int start;
    int add;
    int expected;
};

// Adding the parameter interface to Wallet gives each case the same SetUp, with a new engine and
// store.
class WalletBounds : public Wallet, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(WalletBounds, AmountsAreExactAndClamped) {
    setMoney(GetParam().start);
    wallet->AddMoney(GetParam().add);
    EXPECT_EQ(common->MoneyNum, GetParam().expected);
    EXPECT_EQ(store->getInt("Money"), GetParam().expected);
}

// The sum has to be formed in more than 32 bits before clamping: 1999999000 + 2147483647 is
// 4147482647, above the int maximum of 2147483647. A float would lose the last unit of 16777217.
// At the lower end, 5 - 10 is -5 and becomes 0.
INSTANTIATE_TEST_SUITE_P(Cases, WalletBounds,
                         ::testing::Values(BoundCase{2000000000, 1000, 2000000000},
                                           BoundCase{16777216, 1, 16777217},  // exact above 2^24
                                           BoundCase{1999999999, 1, 2000000000}, BoundCase{123456789, 987, 123457776},
                                           BoundCase{1999999000, 2147483647, 2000000000},  // no 32-bit wrap
                                           BoundCase{5, -10, 0}));

// No frame is stepped after the build, so AddMoney has to reach the manager before this wallet's
// first frame, and without a label. The starting 1000 plus 250 gives 1250.
TEST_F(Wallet, APaymentBeforeTheFirstFrameIsNotLost) {
    MoneyScript* late = nullptr;
    engine->build([&] { late = &Object::create("LateWallet").add<MoneyScript>(); });
    late->AddMoney(250);
    EXPECT_EQ(store->getInt("Money"), 1250);
}

// Every screen's money and the ranking's earnings share this grouping.
TEST(FormatN0, GroupsDigitsInThrees) {
    // The sign doesn't count as a digit when grouping, so -1234 gets one comma. INT64_MIN has no
    // positive counterpart in 64 bits, so plain negation can't produce its digits.
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {1000, "1,000"},
                 {1234567, "1,234,567"},
                 {2147483647, "2,147,483,647"},
                 {3000000000, "3,000,000,000"},
                 {-1234, "-1,234"},
                 {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const auto& c : cases) EXPECT_EQ(FormatN0(c.value), c.text) << c.value;
}

}  // namespace
