#pragma once
// The ranking client on the ranking dialog's object: one POST per request,
// a time limit of game time of its own, and exactly one of two callbacks
// when the request is over. Nothing is called back once the dialog is gone.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Task.h"
#include "platform/net/HttpClient.h"

class ServerConnection : public bp::Behaviour {
public:
    static constexpr std::string_view RankingPath = "/rhythm/GetRanking.php";
    using Success = std::function<void(const std::string& reply)>;
    using Failed = std::function<void()>;

    // A request in flight; filled when the HTTP client reports it over.
    struct Request {
        bool completed = false;
        bp::HttpClient::Response response;
    };

    float timeoutsec = 5;

    // The game server's base address followed by RankingPath.
    static std::string GET_RANKKING_URL();
    // "date", then "userId" only when there is one.
    static bp::HttpClient::Form RankingForm(const std::string& date, const std::string& userId);

    // Start it on the caller's behaviour; a reply after the limit is never looked at.
    bp::Task GetRanking(std::string date, std::string userId, Success success, Failed failed);
    // Ends one frame after the request completed or `timeout` seconds of game time passed.
    bp::Task CheckTimeOut(std::shared_ptr<const Request> request, float timeout);
};
