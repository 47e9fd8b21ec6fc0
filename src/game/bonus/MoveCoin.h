#pragma once
// One piece of money: launched upward when it is first active, on layer 10
// while it rises and layer 8 while it falls, and removed once it leaves the
// band between -10 and 10.
#include "game/play/Vec3.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

class BonusManager;

class MoveCoin : public bp::Behaviour {
public:
    static constexpr float BandLimit = 10.0f;
    static constexpr float LayerSpeed = 0.1f;

    Vec3 pos;
    bp::Ref<bp::Rigidbody2D> rb2D;
    bp::Vec2 force;
    bp::Ref<BonusManager> bonusManager;
    bp::Ref<bp::BoxCollider2D> boxCollider;

    void SetBonusManager(BonusManager& stage);

    void onStart() override;
    void onFixedUpdate() override;
};
