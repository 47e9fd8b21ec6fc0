// The stage's world: the camera, the background, the girl in her outfit,
// the money templates with their bodies and boxes, the pick-up effects and
// the sparkle trail; and the stage's physics settings.
#include "game/bonus/BonusManager.h"
#include "game/bonus/DragEffects.h"
#include "game/bonus/MoveCoin.h"
#include "game/bonus/PickupEffect.h"
#include "game/play/ChangeSprite.h"
#include "layouts/BonusgameParts.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace layouts::bonusgame {
namespace {

// Drawing layers of the world, back to front.
constexpr int kBackgroundOrder = -10, kGirlOrder = -1, kPieceOrder = 2, kEffectOrder = 3, kTrailOrder = 4;

// Reads a piece's settings once and returns a recipe that builds a new piece from them on each
// call. The tag serves as data key, template name, object name and object tag, so the four always
// agree.
bp::Template PieceTemplate(const Data& data, const char* tag) {
    SpritePtr sprite = data.sprite({"coins", tag});
    const bp::Vec2 size = data.vec({"pieces", tag, "size"});
    const bp::Vec2 box = data.vec({"pieces", tag, "collider"});
    const float mass = data.number({"pieces", tag, "mass"});
    // The captures are copies, so the recipe does not need the data afterwards. The tag is copied
    // as a bare pointer, however, so the text must outlive the template, as the literals passed by
    // BuildWorld do.
    return bp::Template(tag, [=](bp::Object* parent) -> bp::Object& {
        bp::Object& piece = bp::Object::create(tag, parent);
        piece.tag = tag;
        Draw(piece, sprite, kPieceOrder, size);
        auto& body = piece.add<bp::Rigidbody2D>();
        body.setMass(mass);
        body.setFreezeRotation(true);
        // The collider has its own size in the data, so changing the drawn size does not change
        // what the piece bumps into.
        piece.add<bp::BoxCollider2D>().setSize(box);
        piece.add<MoveCoin>();
        return piece;
    });
}

// Builds the recipe for one pick-up effect, a rising and fading picture with a burst of sparks,
// and pairs it with the object that is to hold the copies. Size and picture depend on the kind,
// while speed, fading and sparks are shared by the three kinds.
KeptTemplate PickupTemplate(const Data& data, const char* kind, bp::Object& parent) {
    SpritePtr picture = data.sprite({"pickupEffects", kind});
    SpritePtr spark = data.sprite({"particles", "coinSpark"});
    const bp::Vec2 size = data.vec({"pickupEffects", kind, "size"});
    const float rise = data.number({"pickupEffects", "riseSpeed"});
    const float fade = data.number({"pickupEffects", "fadeSeconds"});
    // The cast drops a fraction, so 12.9 in the data means 12 sparks.
    const int sparks = static_cast<int>(data.number({"pickupEffects", "sparks", "count"}));
    const float sparkSpeed = data.number({"pickupEffects", "sparks", "speed"});
    const float sparkLifetime = data.number({"pickupEffects", "sparks", "lifetime"});
    const float sparkSize = data.number({"pickupEffects", "sparks", "size"});
    const bp::Vec2 sparkGravity = data.vec({"pickupEffects", "sparks", "gravity"});
    // Held as a string and copied into the recipe, so unlike the tag of a piece it does not depend
    // on the caller's text.
    const std::string name = std::string("CoinEffect_") + kind;
    bp::Template recipe(name, [=](bp::Object* at) -> bp::Object& {
        bp::Object& effect = bp::Object::create(name, at);
        Draw(effect, picture, kEffectOrder, size);
        auto& motion = effect.add<PickupEffect>();
        motion.riseSpeed = rise;
        motion.fadeSeconds = fade;
        auto& burst = Make("Sparks", &effect).add<bp::ParticleSystem>();
        burst.sprite = spark;
        burst.sortingOrder = kEffectOrder;
        // The sparks leave together at time 0 and live for the same span, so the system's duration
        // covers them to their end.
        burst.duration = sparkLifetime;
        burst.bursts = {{0, sparks}};
        burst.startSpeed = sparkSpeed;
        burst.spread = 360;
        burst.startLifetime = sparkLifetime;
        burst.startSize = sparkSize;
        burst.gravity = sparkGravity;
        // The effect is handed over switched off, with its settings complete, so whoever uses it
        // has to activate it.
        effect.setActive(false);
        return effect;
    });
    return {std::move(recipe), parent.ref()};
}

// Builds the recipe for the sparkles. Unlike the single burst of a pick-up effect, this system
// loops and emits at a steady rate, so about rate times lifetime sparkles exist at once: 30 a
// second living 0.5 seconds make 15.
bp::Template TrailTemplate(const Data& data) {
    SpritePtr sparkle = data.sprite({"particles", "sparkle"});
    const float rate = data.number({"trail", "rate"});
    const float lifetime = data.number({"trail", "lifetime"});
    const float size = data.number({"trail", "size"});
    const float speed = data.number({"trail", "speed"});
    return bp::Template("KirakiraLine", [=](bp::Object* parent) -> bp::Object& {
        bp::Object& trail = bp::Object::create("KirakiraLine", parent);
        auto& particles = trail.add<bp::ParticleSystem>();
        particles.sprite = sparkle;
        particles.sortingOrder = kTrailOrder;
        particles.looping = true;
        particles.rateOverTime = rate;
        particles.startLifetime = lifetime;
        particles.startSize = size;
        particles.startSpeed = speed;
        particles.spread = 360;
        return trail;
    });
}

}  // namespace

// Applies gravity and the layer pairs from the data. These are static settings of Physics2D, not
// of an object in the scene, and BuildBonusgame applies them before it creates its first object.
void ApplyPhysics(const Data& data) {
    bp::Physics2D::setGravity(data.vec({"physics", "gravity"}));
    for (const auto& pair : data.layout.array({"physics", "layersCollide"})) {
        // A missing key gives a null value here, which the type tests below then report like a
        // wrong one.
        const Json& layers = pair.value("layers", Json());
        const Json& collide = pair.value("collide", Json());
        // The order of the tests matters: the array and its size are checked before the two
        // elements are looked at. An entry such as [8, 9] with false passes and sets that pair not
        // to collide.
        if (!layers.is_array() || layers.size() != 2 || !layers[0].is_number_integer() ||
            !layers[1].is_number_integer() || !collide.is_boolean())
            data.layout.fail({"physics", "layersCollide"},
                             "holds an entry that is not {\"layers\": [a, b], \"collide\": true or false}");
        bp::Physics2D::setLayersCollide(layers[0].get<int>(), layers[1].get<int>(), collide.get<bool>());
    }
}

// Creates the visible objects at once but the money, pick-up effects and trail only as templates,
// which it stores in the stage and the trail for use during play.
void BuildWorld(const Data& data, BonusManager& stage, DragEffects& trail) {
    bp::Object& camera = Make("Main Camera", nullptr);
    camera.add<bp::Camera>().orthographicSize = data.number({"camera", "orthographicSize"});

    Draw(Make("Background", nullptr), data.sprite({"bonusBackground"}), kBackgroundOrder,
         data.vec({"world", "backgroundSize"}));

    // The girl's body moves about her place, so her animation keeps to it.
    bp::Object& place = Make("Girl", nullptr, data.vec({"world", "girl", "position"}));
    bp::Object& body = Make("Body", &place);
    auto& outfit = body.add<ChangeSprite>();
    // The renderer starts without a sprite. The outfit component gets a pointer to it along with
    // the list of outfit pictures.
    outfit.cloth = &Draw(body, nullptr, kGirlOrder, data.vec({"world", "girl", "size"}));
    outfit.model = data.spriteList({"character", "outfits"});
    auto& animator = body.add<bp::Animator>();
    animator.setController(data.animator({"animators", "girl"}));
    // The stage gets the animator of the body, not of the place above it, so the animation moves
    // the child while the position from the data stays put.
    stage.animator = &animator;

    // The second argument is the key in the data, and it differs from the field name: "cash" fills
    // cash1_money and "cashs" fills cash2_money. The pick-up effects below use the same three
    // keys.
    stage.coin_money = PieceTemplate(data, "coin");
    stage.cash1_money = PieceTemplate(data, "cash");
    stage.cash2_money = PieceTemplate(data, "cashs");

    // One common parent for the three kinds of effect. It has to exist before the templates, since
    // each keeps a reference to it.
    bp::Object& effects = Make("Effects", nullptr);
    stage.CoinEffect500 = PickupTemplate(data, "coin", effects);
    stage.CoinEffect10000 = PickupTemplate(data, "cash", effects);
    stage.CoinEffect1000000 = PickupTemplate(data, "cashs", effects);

    trail.KIRAKIRA_LINE = TrailTemplate(data);
}

}  // namespace layouts::bonusgame
