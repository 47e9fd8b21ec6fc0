// The play field: the camera, the stage, the beat point with the girl in her
// outfit, the note and marker templates and the effects.
#include "game/play/ChangeSprite.h"
#include "game/play/NoteController.h"
#include "game/play/PauseManager.h"
#include "game/play/PlayEffects.h"
#include "game/play/PlayManager.h"
#include "game/play/TimingNotes.h"
#include "game/state/ClothPurchased.h"
#include "layouts/PlaygameParts.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/res/Resources.h"

namespace layouts::playgame {
namespace {

// Drawing layers of the field, back to front.
constexpr int kStageOrder = -10, kGirlOrder = -1, kBeatPointOrder = 0, kMarkerOrder = 1, kNoteOrder = 2;

// Wraps a factory: no note exists until the template runs it. The tag is captured as a bare
// pointer, so it must outlive the template; the string literals passed by BuildWorld do. The same
// text names the object and tags it, which tells notes from obstacles.
bp::Template NoteTemplate(const char* tag, bp::Vec2 size) {
    return bp::Template(tag, [tag, size](bp::Object* parent) -> bp::Object& {
        bp::Object& note = bp::Object::create(tag, parent);
        note.tag = tag;
        // The picture stays empty here, because the looks are handed to PlayManager separately as
        // lists.
        Draw(note, nullptr, kNoteOrder, size);
        note.add<NoteController>();
        return note;
    });
}

// Everything is captured by value, so the template does not depend on the layout data after the
// build. The alpha fades only the marker's own picture; the ring is a child with its own renderer
// and keeps its full colour. Both are drawn at one order, beneath the notes.
bp::Template MarkerTemplate(SpritePtr ring, bp::Vec2 size, bp::Vec2 ringSize, float alpha) {
    return bp::Template("timingnote", [=](bp::Object* parent) -> bp::Object& {
        bp::Object& marker = bp::Object::create("timingnote", parent);
        Draw(marker, nullptr, kMarkerOrder, size).color = bp::Color::white().withAlpha(alpha);
        Draw(Make("ring", &marker), ring, kMarkerOrder, ringSize);
        marker.add<TimingNotes>();
        return marker;
    });
}

// One burst of particles per play, as data/playgame's "particles" sets it.
bp::Template EffectTemplate(const char* name, const Data& data) {
    // The settings are copied out of the data now, since the factory may run long after the layout
    // data has been released. An effect spawned during play therefore reads no JSON.
    struct Look {
        int count;
        float startLifetime, startSpeed, spread, startSize;
        bp::Vec2 gravity;
        int sortingOrder;
        SpritePtr sprite;
    } recipe{};
    recipe.count = data.layout.integer({"particles", name, "count"});
    recipe.startLifetime = data.number({"particles", name, "lifetime"});
    recipe.startSpeed = data.number({"particles", name, "speed"});
    recipe.spread = data.number({"particles", name, "spread"});
    recipe.startSize = data.number({"particles", name, "size"});
    recipe.gravity = data.vec({"particles", name, "gravity"});
    recipe.sortingOrder = data.layout.integer({"particleSortingOrder"});
    recipe.sprite = Picture(data.layout, {"particles", name, "sprite"});
    return bp::Template(name, [name, recipe](bp::Object* parent) -> bp::Object& {
        bp::Object& effect = bp::Object::create(name, parent);
        auto& particles = effect.add<bp::ParticleSystem>();
        particles.duration = 0.05f;
        // The whole count comes in a single burst at the start: a count of 12 gives 12 particles
        // together, not a stream over the duration.
        particles.bursts = {{0, recipe.count}};
        particles.startLifetime = recipe.startLifetime;
        particles.startSpeed = recipe.startSpeed;
        particles.spread = recipe.spread;
        particles.startSize = recipe.startSize;
        particles.gravity = recipe.gravity;
        particles.sortingOrder = recipe.sortingOrder;
        particles.sprite = recipe.sprite;
        return effect;
    });
}

}  // namespace

// Needs play.effects set beforehand and fills in what PlayManager and PlayEffects use from the
// field. It must come before the HUD step, as BuildPlaygame orders it.
void BuildWorld(const Data& data, PlayManager& play, PauseManager& pauser) {
    bp::Object& camera = Make("Main Camera", nullptr);
    camera.add<bp::Camera>().orthographicSize = data.number({"camera", "orthographicSize"});

    Draw(Make("Stage", nullptr), data.sprite({"play", "stage"}), kStageOrder, data.vec({"world", "stageSize"}));

    // The beat point, the girl and the notes box hang from the pauser's object, while the camera
    // and the stage stay outside it.
    bp::Object& pauseRoot = pauser.object();
    bp::Object& beatPoint = Make("BeatPoint", &pauseRoot, data.vec({"world", "beatPoint", "position"}));
    Draw(beatPoint, data.sprite({"beatPoint"}), kBeatPointOrder, data.vec({"world", "beatPoint", "size"}));
    PlayEffects& effects = *play.effects;
    effects.beatPoint = &Animate(beatPoint, data, "beatPoint");

    // A child of the beat point, so her offset counts from there: with no scaling, a beat point at
    // x -3 and an offset of 1 put her at x -2.
    bp::Object& girl = Make("Girl", &beatPoint, data.vec({"world", "girl", "offset"}));
    auto& outfit = girl.add<ChangeSprite>();
    // Drawn without a picture at first; ChangeSprite gets this renderer and the outfit pictures to
    // choose from.
    outfit.cloth = &Draw(girl, nullptr, kGirlOrder, data.vec({"world", "girl", "size"}));
    outfit.model = data.spriteList({"character", "outfits"});
    effects.girl = &Animate(girl, data, "girl");

    bp::Object& notesBox = Make("NotesBox", &pauseRoot);
    // Notes, obstacles and timing markers share this one size, so changing it in the data changes
    // all three together.
    const bp::Vec2 noteSize = data.vec({"world", "noteSize"});
    play.noteTemplate = NoteTemplate("note", noteSize);
    play.obstacleTemplate = NoteTemplate("ojama", noteSize);
    play.markerTemplate =
        MarkerTemplate(data.sprite({"notes", "timingMarker"}), noteSize, data.vec({"world", "timingRingSize"}),
                       data.number({"world", "timingMarkerAlpha"}));
    // Each name serves both as the key under "particles" in the data and as the name of the
    // spawned object.
    effects.tapSparkle = EffectTemplate("kirakira", data);
    effects.hitSparkle = EffectTemplate("note_kirakira", data);
    effects.smoke = EffectTemplate("smoke", data);
    play.notesBox = notesBox.ref();
    play.noteLooks = data.spriteList({"notes", "normal"});
    for (const char* look : ClothFlag::ClothPurchased::Names) {
        auto pair = data.spriteList({"notes", "ojama", look});
        // Forces exactly two pictures for each outfit name, padding a short list with empty ones
        // and cutting a long one. The flat list then keeps its stride: starting empty, the name at
        // index 2 has its pair at 4 and 5. Without this, one short list would shift the looks of
        // every outfit after it.
        pair.resize(2);
        play.obstacleLooks.insert(play.obstacleLooks.end(), pair.begin(), pair.end());
    }
    play.beatPoint = beatPoint.ref();
}

}  // namespace layouts::playgame
