#pragma once
// A loaded scene: its root objects, and the assets decoded for it, which
// stay loaded while the scene is, until the next scene's load begins.
#include <memory>
#include <string>
#include <vector>

namespace bp {

class Object;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

    // Depth-first search for an active object by name.
    Object* find(std::string_view name) const;

    void keepAssets(std::vector<std::shared_ptr<const void>> assets) { assets_ = std::move(assets); }
    // Lets go of them; those the scene's objects took stay loaded.
    void releaseAssets() { assets_.clear(); }

private:
    friend class Object;
    friend class Engine;
    std::string name_;
    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<std::shared_ptr<const void>> assets_;
};

}  // namespace bp
