/*
 * Checks which layers collide. A piece is dropped on a floor, and after 100 ticks its height tells
 * whether the floor stopped it. The pairs are switched before the fall, during contact or through
 * the object's own layer.
 */
#include "PhysicsFixture.h"

namespace physicstest {
namespace {

constexpr int kItemLayer = 8;
constexpr int kCashLayer = 10;
constexpr int kGroundLayer = 3;

// A piece dropped onto a static floor whose top is at y = 0.
class LayerTest : public PhysicsTest {
protected:
    LayerTest() {
        bp::Physics2D::setGravity({0, -10});
        // One unit high and centred at -0.5, which puts the top at 0. It has no Rigidbody2D and so
        // does not fall.
        box("floor", {0, -0.5f}, {20, 1}, kGroundLayer);
    }
    bp::Object& piece(int layer) {
        bp::Object& o = box("piece", {0, 1}, {1, 1}, layer);
        body(o);
        return o;
    }
    // A resting piece has its centre at 0.5; the limit of 0.4 leaves room for settling.
    static bool restsOnFloor(const bp::Object& o) { return o.transform.position.y > 0.4f; }
};

TEST_F(LayerTest, EveryPairCollidesAtFirst) {
    EXPECT_TRUE(bp::Physics2D::layersCollide(kItemLayer, kGroundLayer));
    bp::Object& p = piece(kItemLayer);
    ticks(100);
    EXPECT_TRUE(restsOnFloor(p));
}

TEST_F(LayerTest, LayersSwitchedOffPassThroughEachOther) {
    bp::Physics2D::setLayersCollide(kCashLayer, kGroundLayer, false);
    // Asked with the layers swapped, since a pair has no order.
    EXPECT_FALSE(bp::Physics2D::layersCollide(kGroundLayer, kCashLayer));
    bp::Object& passes = piece(kCashLayer);
    bp::Object& stays = piece(kItemLayer);
    // Moved aside so that the two pieces do not start inside each other.
    stays.transform.position.x = 5;
    ticks(100);
    // A free fall of 100 ticks covers about 20 units, far past -5.
    EXPECT_LT(passes.transform.position.y, -5);
    EXPECT_TRUE(restsOnFloor(stays));
}

TEST_F(LayerTest, SwitchingAPairBackOnTakesEffect) {
    bp::Physics2D::setLayersCollide(kCashLayer, kGroundLayer, false);
    bp::Physics2D::setLayersCollide(kCashLayer, kGroundLayer, true);
    bp::Object& p = piece(kCashLayer);
    ticks(100);
    EXPECT_TRUE(restsOnFloor(p));
}

TEST_F(LayerTest, SwitchingOffAPairThatAlreadyTouchesDropsThePiece) {
    bp::Object& p = piece(kCashLayer);
    ticks(100);
    ASSERT_TRUE(restsOnFloor(p));
    bp::Physics2D::setLayersCollide(kCashLayer, kGroundLayer, false);
    ticks(100);
    EXPECT_LT(p.transform.position.y, -5);
}

TEST_F(LayerTest, ChangingTheObjectsLayerUpdatesItsFilter) {
    bp::Physics2D::setLayersCollide(kCashLayer, kGroundLayer, false);
    bp::Object& p = piece(kItemLayer);
    ticks(100);
    ASSERT_TRUE(restsOnFloor(p));
    // A plain field write; the physics has to notice it without a call.
    p.layer = kCashLayer;
    ticks(100);
    EXPECT_LT(p.transform.position.y, -5);
}

TEST_F(LayerTest, ATriggerDoesNotCollide) {
    bp::Object& p = piece(kItemLayer);
    p.get<bp::BoxCollider2D>()->setTrigger(true);
    ticks(100);
    EXPECT_LT(p.transform.position.y, -5);
}

TEST_F(LayerTest, LayersOutsideTheRangeAreRefused) {
    bp::Physics2D::setLayersCollide(32, kGroundLayer, false);
    bp::Physics2D::setLayersCollide(-1, kGroundLayer, false);
    // An index outside the range never collides, and the loop shows that the refused calls changed
    // no valid pair.
    EXPECT_FALSE(bp::Physics2D::layersCollide(32, kGroundLayer));
    for (int layer = 0; layer < bp::Physics2D::kLayerCount; ++layer)
        EXPECT_TRUE(bp::Physics2D::layersCollide(layer, kGroundLayer)) << layer;
}

}  // namespace
}  // namespace physicstest
