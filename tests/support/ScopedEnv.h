/*
 * Saves the variable's current state before changing it, and passes that state through the same
 * set-or-unset helper on destruction.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets or unsets one environment variable and restores it when destroyed.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied at once, since setenv may invalidate the pointer. A variable that was unset
        // leaves old_ empty.
        if (const char* old = std::getenv(name)) old_ = old;
        apply(value);
    }
    ~ScopedEnv() { apply(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void apply(const std::optional<std::string>& value) const {
        if (value) {
            setenv(name_.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }

    std::string name_;
    std::optional<std::string> old_;
};
