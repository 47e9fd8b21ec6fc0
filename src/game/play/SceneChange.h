#pragma once
// The one place where play leaves its scene: through the FadeManager once the
// game has one, straight to the scene loader until then.
#include <string>

class SceneChange {
public:
    static void FadeStart(const std::string& sceneName);
};
