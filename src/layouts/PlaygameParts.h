#pragma once
// The pieces of the "Playgame" layout, built from its data files: the world
// (stage, beat point, girl, notes), the screen's controls and signs, the
// result panel, the pause pop-up and the tutorial panel.
#include <string>
#include <vector>

#include "layouts/LayoutWidgets.h"
#include "platform/anim/Animator.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

class PlayManager;
class PauseManager;

namespace layouts::playgame {

using Data = LayoutData;  // data/playgame

// An animator on the object playing the state machine under "animators".
bp::Animator& Animate(bp::Object& object, const Data& data, const char* name);

void BuildWorld(const Data& data, PlayManager& play, PauseManager& pauser);
bp::Object& BuildHud(const Data& data, PlayManager& play);
void BuildResult(const Data& data, PlayManager& play, bp::Object& canvas);
// A pop-up over the dimmed screen: the pause pop-up's panel with a caption at its top.
struct DimmedPanel {
    bp::Object& popup;
    bp::Object& sheet;
};
DimmedPanel BuildDimmedPanel(const char* name, const Data& data, bp::Object& canvas, const char* caption);
void BuildPausePopup(const Data& data, PlayManager& play, bp::Object& canvas);
void BuildTutorial(const Data& data, PlayManager& play, bp::Object& canvas);
void BuildContentNotice(const Data& data, PlayManager& play, bp::Object& canvas);

// The pictures the scene shows, with their extension, for background decoding.
std::vector<std::string> Assets();
// The chosen song's clip and cover, read from its chart when the load starts.
std::vector<std::string> SongAssets();
// The captions of the language in use (a performance can be the first scene)
// and the chart of the song chosen, the tutorial's too: where content arrives
// later, the chart comes with the song's music.
std::vector<std::string> Content();

}  // namespace layouts::playgame
