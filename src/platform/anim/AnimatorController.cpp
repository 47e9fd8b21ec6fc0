/*
 * Builds a controller from JSON in an order that lets names be resolved: parameters, clips,
 * states, the default state, then transitions. States share their clips by pointer, so the name
 * table used while reading can go afterwards. A missing key, a wrong type or an unknown name
 * throws, and parse turns that into a log line and a null result, so callers never get a
 * half-built controller. A missing sprite is milder: it is logged and reading goes on.
 */
#include "platform/anim/AnimatorController.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/res/Resources.h"

namespace bp {
namespace {

using nlohmann::json;

// at() throws when there are fewer than two numbers; further ones are ignored.
Vec2 toVec2(const json& value) { return {value.at(0).get<float>(), value.at(1).get<float>()}; }

// Each key is a pair of time and value, and convert reads the value: [0.3, [0, 0]] becomes time
// 0.3 with toVec2 applied to [0, 0].
template <class T, class Convert>
Track<T> readTrack(const json& clip, const char* key, Convert convert) {
    Track<T> track;
    if (!clip.contains(key)) return track;
    for (const json& k : clip.at(key)) track.push_back({k.at(0).get<float>(), convert(k.at(1))});
    // Tracks must be in time order, whatever order the file has. The stable sort keeps keys of
    // equal time as they were written.
    std::stable_sort(track.begin(), track.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return track;
}

// A sprite that is not found still yields a key, holding null, so the timing of the track is kept.
std::shared_ptr<const Sprite> loadSprite(const json& value) {
    const std::string path = value.get<std::string>();
    auto sprite = Resources::load<Sprite>(path);
    if (!sprite) Log::error("animation sprite not found: " + path);
    return sprite;
}

std::shared_ptr<const AnimationClip> readClip(const json& j) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = j.at("name").get<std::string>();
    // A clip without a length gets 0, which the Animator treats as already played through.
    clip->length = j.value("length", 0.0f);
    clip->loop = j.value("loop", false);
    clip->position = readTrack<Vec2>(j, "position", toVec2);
    clip->scale = readTrack<Vec2>(j, "scale", toVec2);
    clip->rotation = readTrack<float>(j, "rotation", [](const json& v) { return v.get<float>(); });
    clip->opacity = readTrack<float>(j, "opacity", [](const json& v) { return v.get<float>(); });
    clip->sprite = readTrack<std::shared_ptr<const Sprite>>(j, "sprite", loadSprite);
    return clip;
}

// An unknown type throws, which rejects the whole controller.
AnimatorParameterType parameterType(const std::string& name) {
    if (name == "trigger") return AnimatorParameterType::Trigger;
    if (name == "int") return AnimatorParameterType::Int;
    if (name == "bool") return AnimatorParameterType::Bool;
    throw std::invalid_argument("unknown parameter type " + name);
}

AnimatorConditionMode conditionMode(const std::string& name) {
    // Built on the first call and reused by later ones.
    static const std::map<std::string, AnimatorConditionMode> modes{
        {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
        {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual},
        {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less}};
    auto it = modes.find(name);
    if (it == modes.end()) throw std::invalid_argument("unknown condition mode " + name);
    return it->second;
}

std::shared_ptr<AnimatorController> read(const json& root) {
    auto controller = std::make_shared<AnimatorController>();
    // Parameters, clips and transitions may be left out and then count as empty lists; "states" is
    // read with at() and is required.
    for (const json& p : root.value("parameters", json::array())) {
        AnimatorParameter parameter{p.at("name").get<std::string>(), parameterType(p.at("type").get<std::string>())};
        // A default is read only for integers and bools; one given for a trigger is ignored.
        if (parameter.type == AnimatorParameterType::Int) parameter.defaultInt = p.value("default", 0);
        if (parameter.type == AnimatorParameterType::Bool) parameter.defaultBool = p.value("default", false);
        controller->parameters.push_back(std::move(parameter));
    }
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    for (const json& c : root.value("clips", json::array())) {
        auto clip = readClip(c);
        // When two clips share a name, the later one replaces the earlier.
        clips[clip->name] = clip;
    }
    for (const json& s : root.at("states")) {
        AnimatorState state{s.at("name").get<std::string>(), nullptr, s.value("speed", 1.0f)};
        // A state may have no clip, but naming one that was not read is an error.
        if (s.contains("clip")) {
            auto it = clips.find(s.at("clip").get<std::string>());
            if (it == clips.end())
                throw std::invalid_argument("state " + state.name + " plays a clip that is not there");
            state.clip = it->second;
        }
        controller->states.push_back(std::move(state));
    }
    controller->defaultState = root.value("default", std::string());
    // Checked once all states are in, since the lookup searches the list just filled. An empty
    // name is allowed and leaves the choice to the Animator, which takes the first state.
    if (!controller->defaultState.empty() && !controller->state(controller->defaultState))
        throw std::invalid_argument("no default state " + controller->defaultState);
    for (const json& t : root.value("transitions", json::array())) {
        AnimatorTransition transition;
        transition.from = t.value("from", std::string());
        // "any" is stored as empty, the form the Animator tests for, so a state called "any"
        // cannot be named as a source.
        if (transition.from == "any") transition.from.clear();
        transition.to = t.at("to").get<std::string>();
        // Both ends are checked here, after the states, so a transition may lead to a state listed
        // anywhere in the file.
        for (const std::string& end : {transition.from, transition.to})
            if (!end.empty() && !controller->state(end)) throw std::invalid_argument("no state " + end);
        // Left unset when absent, so the transition waits on its conditions alone.
        if (t.contains("exitTime")) transition.exitTime = t.at("exitTime").get<float>();
        // A condition of just {"parameter": "popup"} becomes mode If with threshold 0.
        for (const json& c : t.value("conditions", json::array()))
            transition.conditions.push_back({c.at("parameter").get<std::string>(),
                                             conditionMode(c.value("mode", std::string("if"))), c.value("value", 0)});
        controller->transitions.push_back(std::move(transition));
    }
    return controller;
}

}  // namespace

// Searches in order, so the first of two states with one name wins. The pointer leads into the
// states vector and is invalid once that vector changes or the controller is gone.
const AnimatorState* AnimatorController::state(std::string_view name) const {
    for (const AnimatorState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

// A missing resource is reported here and malformed text by parse; both give null.
std::shared_ptr<const AnimatorController> AnimatorController::load(std::string_view resourcePath) {
    auto text = Resources::loadText(resourcePath);
    if (!text) {
        Log::error("animator not found: " + std::string(resourcePath));
        return nullptr;
    }
    return parse(*text, resourcePath);
}

// origin serves only to name the source in the log, so text that comes from no resource can be
// parsed too.
std::shared_ptr<const AnimatorController> AnimatorController::parse(std::string_view text, std::string_view origin) {
    try {
        return read(json::parse(text));
    } catch (const std::exception& e) {
        Log::error("animator " + std::string(origin) + ": " + e.what());
        return nullptr;
    }
}

}  // namespace bp
