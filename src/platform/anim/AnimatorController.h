#pragma once
// A state machine of clips: parameters, states that play clips, and the
// transitions between them. Built in code or loaded from a JSON resource
// ("Anim/popup"):
//   { "parameters": [{"name": "popup", "type": "trigger"},
//                    {"name": "move", "type": "int", "default": 0},
//                    {"name": "damage", "type": "bool"}],
//     "clips": [{"name": "popup", "length": 0.3, "loop": false,
//                "position": [[0, [0, -1]], [0.3, [0, 0]]], "scale": [[0, [1, 1]]],
//                "rotation": [[0, 0]], "opacity": [[0, 0], [0.3, 1]],
//                "sprite": [[0, "character/idolA"]]}],
//     "states": [{"name": "popup", "clip": "popup", "speed": 1}],
//     "default": "popup",
//     "transitions": [{"from": "popup", "to": "popupdown", "exitTime": 1,
//                      "conditions": [{"parameter": "popup"},
//                                     {"parameter": "move", "mode": "equals", "value": 1}]}] }
// "from" left out or "any" means from any state; "mode" is one of "if",
// "ifNot" (bools and triggers; "if" when left out), "equals", "notEqual",
// "greater", "less" (integers against "value").
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace bp {

enum class AnimatorParameterType { Trigger, Int, Bool };

struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct AnimatorCondition {
    std::string parameter{};
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int threshold = 0;
};

struct AnimatorState {
    std::string name{};
    std::shared_ptr<const AnimationClip> clip{};  // none: the state sets nothing
    float speed = 1;
};

struct AnimatorTransition {
    std::string from{};  // empty: from any state other than the target
    std::string to{};
    std::vector<AnimatorCondition> conditions{};
    // Fraction of the clip played before the transition may fire. For a
    // looping clip below 1 it is the point within each loop from which on
    // it may fire.
    std::optional<float> exitTime{};
};

class AnimatorController {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state

    const AnimatorState* state(std::string_view name) const;

    // nullptr, with the reason in the log, when the resource is missing or
    // malformed or names a clip or state it does not have.
    static std::shared_ptr<const AnimatorController> load(std::string_view resourcePath);
    static std::shared_ptr<const AnimatorController> parse(std::string_view json, std::string_view origin);
};

}  // namespace bp
