#pragma once
// The pieces of the "Bonusgame" layout, built from its data files: the
// world (camera, background, the girl, the money and its pick-up effects,
// the sparkle trail) and the screen (start effect, result panel).
#include <string>
#include <vector>

#include "layouts/LayoutWidgets.h"

class BonusManager;
class DragEffects;

namespace layouts::bonusgame {

using Data = LayoutData;  // data/bonusgame

void ApplyPhysics(const Data& data);
void BuildWorld(const Data& data, BonusManager& stage, DragEffects& trail);
void BuildScreen(const Data& data, BonusManager& stage);

// The pictures and clips the scene uses, with their extension.
std::vector<std::string> Assets();

}  // namespace layouts::bonusgame
