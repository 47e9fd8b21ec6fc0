#pragma once
// A game server on 127.0.0.1 for tests: keeps every play record posted to it
// as the raw body, as its fields in order and with the status it answered.
// It answers `status`, or the replies set with replyInTurn first; a 2xx
// acknowledges with {"status":"stored"} unless told another body, a 429
// comes with "Retry-After: 1" and any error with a reason as its text.
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/ServeInBackground.h"

class RecordServer {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    struct Record {
        std::string body;
        Fields fields;
        int status = 0;
    };
    struct Reply {
        int status = 200;
        const char* body = nullptr;  // nullptr: the usual body for the status
        int delayMs = 0;             // waited before answering
    };

    explicit RecordServer(int status = 200) {
        server_.set_keep_alive_max_count(1);
        server_.Post("/rhythm/rhythmRecord.php", [this, status](const httplib::Request& req, httplib::Response& res) {
            Record record{req.body, {}};
            for (const auto& part : split(req.body)) {
                auto eq = part.find('=');
                record.fields.emplace_back(httplib::detail::decode_url(part.substr(0, eq), true),
                                           httplib::detail::decode_url(part.substr(eq + 1), true));
            }
            Reply reply{status};
            {
                std::lock_guard lock(mutex_);
                if (!inTurn_.empty()) {
                    reply = inTurn_.front();
                    inTurn_.erase(inTurn_.begin());
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
            res.status = reply.status;
            if (res.status == 429) res.set_header("Retry-After", "1");
            const std::string usual =
                res.status < 300 ? R"({"status":"stored"})" : "reason " + std::to_string(res.status);
            res.set_content(reply.body ? reply.body : usual, "text/plain");
            record.status = res.status;
            std::lock_guard lock(mutex_);
            records_.push_back(std::move(record));
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = ServeInBackground(server_);
    }
    ~RecordServer() {
        server_.stop();
        thread_.join();
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<Record> records() {
        std::lock_guard lock(mutex_);
        return records_;
    }
    void replyInTurn(std::vector<Reply> replies) {
        std::lock_guard lock(mutex_);
        inTurn_ = std::move(replies);
    }

private:
    static std::vector<std::string> split(const std::string& body) {
        std::vector<std::string> parts;
        std::size_t start = 0;
        while (start <= body.size() && !body.empty()) {
            auto amp = body.find('&', start);
            parts.push_back(body.substr(start, amp - start));
            if (amp == std::string::npos) break;
            start = amp + 1;
        }
        return parts;
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<Record> records_;
    std::vector<Reply> inTurn_;
};
