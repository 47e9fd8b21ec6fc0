#pragma once
// Base of a behaviour of which one instance is wanted: the typed way to a
// scene service. Instance() finds the first active one in the loaded scenes
// and remembers it, and logs "<Type>is nothing" when there is none; Find()
// is the same without the log, for a caller that waits for one to appear.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

template <class T>
class SingletonBehaviour : public bp::Behaviour {
public:
    static T* Find() {
        if (!instance_) instance_ = bp::Engine::current().findOfType<T>();
        return instance_.get();
    }
    static T* Instance() {
        T* found = Find();
        if (!found) bp::Log::error(TypeName() + "is nothing");  // the game's own wording, without a space
        return found;
    }

protected:
    // The creation step of the managers that live for the whole run: a copy
    // that arrives with a newly loaded scene destroys its object and returns
    // false; the first one survives every scene change.
    bool KeepFirstAndSurvive() {
        if (Instance() != static_cast<T*>(this)) {
            bp::Object::destroy(object());
            return false;
        }
        object().dontDestroyOnLoad();
        return true;
    }

private:
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                    std::free);
        std::string full = status == 0 ? name.get() : typeid(T).name();
        auto colon = full.rfind("::");
        return colon == std::string::npos ? full : full.substr(colon + 2);
    }

    static inline bp::Ref<T> instance_;
};
