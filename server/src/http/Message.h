#pragma once
// A request as the endpoints see it, and the reply they give, apart from any socket.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bpserver {

struct HttpRequest {
    std::string method;
    std::string path;  // without the query
    std::string contentType;
    std::string body;
    std::string clientAddress;
    std::string acceptEncoding;  // the codings the client takes, as it sent them
};

struct HttpResponse {
    int status = 200;
    std::string body;  // JSON, unless a Content-Type header says otherwise
    std::vector<std::pair<std::string, std::string>> headers;
    // When set, the body, shared with other replies and sent in place of `body`.
    std::shared_ptr<const std::string> sharedBody;
};

// Called once per request, from any thread.
using Respond = std::function<void(HttpResponse)>;

}  // namespace bpserver
