/*
 * Declares the call that registers the launch scene; a forward declaration is enough for its
 * reference parameter.
 */
#pragma once
namespace bp {
class SceneManager;
}

namespace layouts {
void RegisterLaunchScene(bp::SceneManager& scenes);
}
