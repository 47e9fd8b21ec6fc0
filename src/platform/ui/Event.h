#pragma once
// An event with removable handlers, called in the order they were added.
// A handler removed while the event runs is not called afterwards.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace bp {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using HandlerId = int;

    HandlerId add(Handler handler) {
        const HandlerId id = nextId_++;
        handlers_.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }
    void remove(HandlerId id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    void clear() { handlers_.clear(); }
    std::size_t size() const { return handlers_.size(); }

    void invoke(Args... args) const {
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& entry : snapshot)
            if (contains(entry.id)) (*entry.handler)(args...);
    }

private:
    struct Entry {
        HandlerId id;
        std::shared_ptr<Handler> handler;
    };
    bool contains(HandlerId id) const {
        return std::any_of(handlers_.begin(), handlers_.end(), [id](const Entry& e) { return e.id == id; });
    }

    std::vector<Entry> handlers_;
    HandlerId nextId_ = 1;
};

}  // namespace bp
