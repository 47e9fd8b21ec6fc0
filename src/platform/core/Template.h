#pragma once
// A template is a named recipe that builds an object tree; cloning runs the
// recipe as one creation batch and places the result. Resource templates are
// recipes registered under a resource path ("Common/Dialog/RankingDialog").
#include <functional>
#include <string>

#include "platform/core/Transform.h"

namespace bp {

class Object;

class Template {
public:
    using Recipe = std::function<Object&(Object* parent)>;

    Template() = default;
    Template(std::string name, Recipe recipe) : name_(std::move(name)), recipe_(std::move(recipe)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(recipe_); }

    Object& instantiate(Object* parent = nullptr) const;
    Object& instantiate(Vec2 position, Object* parent = nullptr) const;

    static void registerResource(const std::string& path, Recipe recipe);
    static Template resource(const std::string& path);  // empty if none

private:
    std::string name_;
    Recipe recipe_;
};

}  // namespace bp
