#pragma once
// The song clips of the home screen by the clip's own name. A clip is loaded
// when a song first asks for it, so the screen never holds every song at once.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

class MusicData : public bp::Behaviour {
public:
    // Resource paths of the song clips ("BGM/<clip>"), set with the scene.
    std::vector<std::string> Musics;
    // Clip name -> its resource path; the first of two clips with one name.
    std::map<std::string, std::string, std::less<>> MusicDictionary;

    void onCreate() override;

    // The clip of a name; nullptr (and an error in the log) when none is listed
    // or its file cannot be read.
    std::shared_ptr<const bp::AudioClip> Clip(std::string_view name) const;
};
