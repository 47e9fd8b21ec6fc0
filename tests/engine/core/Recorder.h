/*
 * Writes each lifecycle call of a behaviour as "label:step" into a journal that several Recorders
 * can share, so a test can check order across objects, and has helpers to count an entry or find
 * where it first appears.
 */
#pragma once
// A behaviour that writes each lifecycle call into a shared journal.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace coretest {

using Journal = std::vector<std::string>;

class Recorder : public bp::Behaviour {
public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onFixedUpdate() override { note("fixed"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* what) { journal_.push_back(label_ + ":" + what); }
    // Held by reference: the journal must outlive the Recorder, which still writes while it is
    // disabled and destroyed.
    Journal& journal_;
    std::string label_;
};

inline int count(const Journal& j, const std::string& entry) {
    int n = 0;
    for (const auto& e : j) n += e == entry;
    return n;
}

// An absent entry gives -1, which compares as earlier than every real index.
inline std::ptrdiff_t indexOf(const Journal& j, const std::string& entry) {
    for (std::size_t i = 0; i < j.size(); ++i)
        if (j[i] == entry) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

}  // namespace coretest
