#pragma once
// Handles to scene objects and components: an id plus a generation, which
// read as empty once the target is gone, so no reference can dangle.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace bp {

class Object;
class Component;

class HandleTable {
public:
    struct Handle {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;
        bool operator==(const Handle&) const = default;
    };

    static Handle add(void* target);
    static void remove(Handle handle);
    static void* lookup(Handle handle);
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) handle_ = target->handle();
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : handle_(other.handle()) {}

    T* get() const {
        void* p = HandleTable::lookup(handle_);
        if (!p) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(static_cast<Component*>(p));
        } else {
            return static_cast<T*>(p);
        }
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return handle_ == other.handle_; }

    HandleTable::Handle handle() const { return handle_; }

private:
    HandleTable::Handle handle_{};
};

}  // namespace bp
