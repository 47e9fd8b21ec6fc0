#pragma once
// The tappable jacket of the song list: shows the chosen song's cover (the
// picture of the enlarged cover in the cover popup) and can be pressed only
// while a song is chosen, as there is nothing to enlarge otherwise.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class MusicManager;
namespace bp {
class Button;
class Image;
}  // namespace bp

class JacketCover : public bp::Behaviour {
public:
    bp::Ref<::MusicManager> MusicManager;
    bp::Ref<bp::Image> cover;
    bp::Ref<bp::Button> button;

    void onStart() override;
    void onUpdate() override;
};
