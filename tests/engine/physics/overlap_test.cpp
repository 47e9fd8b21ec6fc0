/*
 * Checks the query for colliders under a point: which are found, in what order, and how mask,
 * activity and transform affect it. Gravity is off by default, so objects stay where a test puts
 * them. Most queries run without a tick, which shows that they see the objects' present state and
 * not that of the last step.
 */
#include <gmock/gmock.h>

#include <vector>

#include "PhysicsFixture.h"

namespace physicstest {
namespace {

// Keeps the order of the hits, which ElementsAre then checks as well.
std::vector<std::string> names(const std::vector<bp::BoxCollider2D*>& hits) {
    std::vector<std::string> out;
    for (auto* hit : hits) out.push_back(hit->object().name);
    return out;
}

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class OverlapTest : public PhysicsTest {
protected:
    OverlapTest() { bp::Physics2D::setGravity({0, 0}); }
};

TEST_F(OverlapTest, FindsEveryColliderUnderThePointAndNoneBeside) {
    box("coin", {0, 0});
    body(box("cash", {0.4f, 0.2f}));
    box("far", {5, 5});
    // The coin covers -0.5 to 0.5 on both axes, the cash -0.1 to 0.9 in x and -0.3 to 0.7 in y.
    // The first point lies in both, (-0.4, 0) only in the coin and (0.8, 0.6) only in the cash.
    EXPECT_THAT(names(bp::Physics2D::overlapPointAll({0.2f, 0.1f})), ElementsAre("coin", "cash"));
    EXPECT_THAT(names(bp::Physics2D::overlapPointAll({-0.4f, 0})), ElementsAre("coin"));
    EXPECT_THAT(bp::Physics2D::overlapPointAll({2, 2}), IsEmpty());
    EXPECT_THAT(names(bp::Physics2D::overlapPointAll({0.8f, 0.6f})), ElementsAre("cash"));
}

TEST_F(OverlapTest, NearestFirstThenInTheOrderMade) {
    bp::Object& back = box("back", {0, 0});
    // A smaller depth is nearer, so "back" comes last although it was made first, and "front" at
    // -1 comes first although it was made last.
    back.transform.depth = 5;
    bp::Object& first = box("first", {0, 0});
    box("second", {0, 0});
    body(first).setGravityScale(0);  // its collider moves onto the body and keeps its place
    bp::Object& front = box("front", {0, 0});
    front.transform.depth = -1;
    EXPECT_THAT(names(bp::Physics2D::overlapPointAll({0, 0})), ElementsAre("front", "first", "second", "back"));
}

TEST_F(OverlapTest, RespectsTheLayerMask) {
    box("item", {0, 0}, {1, 1}, 8);
    box("cash", {0, 0}, {1, 1}, 10);
    box("ui", {0, 0}, {1, 1}, 5);
    // Bit n of the mask stands for layer n; a mask of 0 finds nothing.
    EXPECT_THAT(names(bp::Physics2D::overlapPointAll({0, 0}, 1u << 8 | 1u << 10)), ElementsAre("item", "cash"));
    EXPECT_THAT(names(bp::Physics2D::overlapPointAll({0, 0}, 1u << 5)), ElementsAre("ui"));
    EXPECT_THAT(bp::Physics2D::overlapPointAll({0, 0}, 0), IsEmpty());
}

TEST_F(OverlapTest, SkipsInactiveAndDestroyedObjects) {
    box("hidden", {0, 0}).setActive(false);
    bp::Object& collected = box("collected", {0, 0});
    bp::Object& parent = bp::Object::create("parent");
    bp::Object& child = bp::Object::create("child", &parent);
    child.add<bp::BoxCollider2D>();
    box("kept", {0, 0});
    parent.setActive(false);
    // The object is only removed at the end of the frame, but the query must leave it out at once.
    bp::Object::destroy(collected);
    EXPECT_THAT(names(bp::Physics2D::overlapPointAll({0, 0})), ElementsAre("kept"));
    ticks(1);
    EXPECT_THAT(names(bp::Physics2D::overlapPointAll({0, 0})), ElementsAre("kept"));
    parent.setActive(true);
    // The child was made before "kept" and gets its earlier place back when its parent is switched
    // on.
    EXPECT_THAT(names(bp::Physics2D::overlapPointAll({0, 0})), ElementsAre("child", "kept"));
}

TEST_F(OverlapTest, FollowsObjectsMovedScaledAndRelayeredSinceTheLastStep) {
    bp::Object& o = box("moved", {0, 0});
    o.transform.position = {3, 0};
    EXPECT_THAT(bp::Physics2D::overlapPointAll({0, 0}), IsEmpty());
    EXPECT_THAT(names(bp::Physics2D::overlapPointAll({3, 0})), ElementsAre("moved"));
    o.transform.scale = {4, 1};
    // Scaled by 4 around x = 3 the box covers 1 to 5, so 4.9 is inside.
    EXPECT_THAT(names(bp::Physics2D::overlapPointAll({4.9f, 0})), ElementsAre("moved"));
    o.layer = 10;
    EXPECT_THAT(bp::Physics2D::overlapPointAll({3, 0}, 1u << 0), IsEmpty());
}

TEST_F(OverlapTest, FindsAFallingBodyWhereThePhysicsPutIt) {
    bp::Physics2D::setGravity({0, -10});
    body(box("coin", {0, 0}, {0.2f, 0.2f}));
    ticks(50);
    EXPECT_THAT(bp::Physics2D::overlapPointAll({0, 0}), IsEmpty());
    // 50 ticks fall 0.004 * 1275 = 5.1 units, well clear of the start for a box 0.2 high.
    EXPECT_THAT(names(bp::Physics2D::overlapPointAll({0, -10 * 0.02f * 0.02f * 50 * 51 / 2})), ElementsAre("coin"));
}

TEST_F(OverlapTest, SizeOffsetAndRotationShapeTheBox) {
    bp::Object& o = box("bar", {0, 0}, {2, 0.5f});
    auto* collider = o.get<bp::BoxCollider2D>();
    // The box is 2 wide, so the offset moves its span from -1..1 to 0..2, and -0.5 falls outside.
    collider->setOffset({1, 0});
    EXPECT_THAT(bp::Physics2D::overlapPointAll({-0.5f, 0}), IsEmpty());
    EXPECT_THAT(names(bp::Physics2D::overlapPointAll({1.9f, 0})), ElementsAre("bar"));
    // The offset turns with the object: a quarter turn takes the far end from (1.9, 0) to (0,
    // 1.9).
    o.transform.rotation = 90;
    EXPECT_THAT(names(bp::Physics2D::overlapPointAll({0, 1.9f})), ElementsAre("bar"));
    EXPECT_THAT(bp::Physics2D::overlapPointAll({1.9f, 0}), IsEmpty());
}

TEST(OverlapWithoutWorld, FindsNothing) {
    // An engine with no PhysicsWorld added; the query must return an empty list.
    bp::Engine engine;
    bp::Object::create("coin").add<bp::BoxCollider2D>();
    EXPECT_THAT(bp::Physics2D::overlapPointAll({0, 0}), IsEmpty());
}

}  // namespace
}  // namespace physicstest
