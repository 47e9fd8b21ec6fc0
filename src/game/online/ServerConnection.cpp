/*
 * Posts a ranking request and reports its end through one of two callbacks. GetRanking shares a
 * Request with the HTTP callback, which fills it, and with CheckTimeOut, which looks at it once a
 * frame until it is completed or the time is up. GetRanking waits for that check and then judges
 * the reply.
 */
#include "game/online/ServerConnection.h"

#include "game/online/GameServer.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"

std::string ServerConnection::GET_RANKKING_URL() { return GameServer::Url(RankingPath); }

bp::HttpClient::Form ServerConnection::RankingForm(const std::string& date, const std::string& userId) {
    bp::HttpClient::Form form{{"date", date}};
    if (!userId.empty()) form.emplace_back("userId", userId);
    return form;
}

bp::Task ServerConnection::GetRanking(std::string date, std::string userId, Success success, Failed failed) {
    // Shared ownership lets a reply that arrives after the limit still write to a live Request.
    auto request = std::make_shared<Request>();
    if (bp::HttpClient* http = bp::HttpClient::current()) {
        http->post(GET_RANKKING_URL(), RankingForm(date, userId), bp::Ref<bp::Behaviour>(this),
                   [request](const bp::HttpClient::Response& response) {
                       request->completed = true;
                       request->response = response;
                   });
    } else {
        // Marking the request completed lets CheckTimeOut skip its loop instead of waiting for the
        // whole limit.
        request->completed = true;
        request->response.error = "no HTTP client";
    }
    const bp::TaskHandle check = startTask(CheckTimeOut(request, timeoutsec));
    co_await check;

    // The close button destroys the dialog within a frame whose tasks still run.
    if (object().destroyPending()) co_return;
    const bp::HttpClient::Response& response = request->response;
    // A reply counts as a success only with a 2xx status; a connection that worked but brought a
    // 404 calls failed.
    const bool refused = request->completed && (!response.ok || response.status < 200 || response.status >= 300);
    if (refused || !request->completed) failed();
    else success(response.body);
}

bp::Task ServerConnection::CheckTimeOut(std::shared_ptr<const Request> request, float timeout) {
    const double start = bp::Time::time();
    while (!request->completed) {
        if (bp::Time::time() - start >= timeout) {
            bp::Log::warning("TimeOut");
            break;
        }
        co_await bp::nextFrame();
    }
    // This frame passes even for a request completed from the start, so GetRanking does not call
    // back in the frame it began.
    co_await bp::nextFrame();
}
