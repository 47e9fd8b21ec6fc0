#pragma once
// Animator parameters and an effect that counts its plays, until the
// engine's animation and particles take their place.
#include <map>
#include <string>

#include "platform/core/Component.h"

class ParamAnimator : public bp::Component {
public:
    void setInteger(const std::string& name, int value) { integers_[name] = value; }
    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    int getInteger(const std::string& name) const { auto it = integers_.find(name); return it == integers_.end() ? 0 : it->second; }
    bool getBool(const std::string& name) const { auto it = bools_.find(name); return it != bools_.end() && it->second; }

private:
    std::map<std::string, int> integers_;
    std::map<std::string, bool> bools_;
};

class Effect : public bp::Component {
public:
    void play() { ++plays_; }
    int plays() const { return plays_; }

private:
    int plays_ = 0;
};
