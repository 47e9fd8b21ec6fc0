/*
 * Runs an HTTP server on a background thread inside the test process, so a test decides what a
 * ranking request gets back and when. A request is split into decoded form fields, recorded, then
 * passed to the script; a held reply blocks its handler on a condition variable until release()
 * opens the gate. One mutex guards the recorded requests, the gate and the count of waiting
 * replies. The gate never closes again, so after the first release() later held replies go out at
 * once.
 */
#pragma once
// A stand-in ranking server on 127.0.0.1: answers each ranking request as
// the test's script says, keeps every request's form, and can hold replies
// until the test lets them go.
#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/ServeInBackground.h"

class RankingStandIn {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    struct Reply {
        int status = 200;
        std::string body = "[]";
        bool held = false;  // sent only after release()
    };
    using Script = std::function<Reply(const Fields& form)>;

    explicit RankingStandIn(Script script) : script_(std::move(script)) {
        server_.set_keep_alive_max_count(1);
        server_.Post("/rhythm/GetRanking.php", [this](const httplib::Request& req, httplib::Response& res) {
            Fields form;
            for (std::size_t start = 0; start < req.body.size();) {
                std::size_t end = req.body.find('&', start);
                if (end == std::string::npos) end = req.body.size();
                const std::string part = req.body.substr(start, end - start);
                const std::size_t eq = part.find('=');
                // A part without "=" becomes a field with an empty value: "a=1&b" gives {a, 1} and
                // {b, ""}. A "+" is decoded as a space.
                form.emplace_back(
                    httplib::detail::decode_url(part.substr(0, eq), true),
                    eq == std::string::npos ? "" : httplib::detail::decode_url(part.substr(eq + 1), true));
                start = end + 1;
            }
            Reply reply;
            {
                // The script runs under the lock, so its calls never overlap, and it must not call
                // release(), waiting() or requests(), which would deadlock.
                std::lock_guard lock(mutex_);
                requests_.push_back(form);
                reply = script_(form);
            }
            if (reply.held) {
                std::unique_lock lock(mutex_);
                ++waiting_;
                // Waiting gives the mutex up, so other requests and release() can go on meanwhile.
                released_.wait(lock, [this] { return open_; });
                --waiting_;
            }
            res.status = reply.status;
            res.set_content(reply.body, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = ServeInBackground(server_);
    }
    ~RankingStandIn() {
        // Has to come before the join: a handler still holding a reply would keep the server
        // thread from ending.
        release();
        server_.stop();
        thread_.join();
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void release() {
        std::lock_guard lock(mutex_);
        open_ = true;
        released_.notify_all();
    }
    int waiting() {
        std::lock_guard lock(mutex_);
        return waiting_;
    }
    std::vector<Fields> requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    // The value of a form field, or "(none)".
    static std::string Field(const Fields& form, const std::string& name) {
        for (const auto& [key, value] : form)
            if (key == name) return value;
        return "(none)";
    }

private:
    Script script_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool open_ = false;
    int waiting_ = 0;
    std::vector<Fields> requests_;
};
