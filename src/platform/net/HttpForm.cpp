// What the desktop's and the browser's HTTP clients share: the form encoding,
// the form POST and the test of an address's scheme.
#include <algorithm>
#include <cctype>

#include "platform/net/HttpClient.h"

namespace bp {
namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// RFC 3986: every byte but the unreserved ones as %XX.
void appendEscaped(std::string& out, const std::string& text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    for (const unsigned char c : text) {
        if (isUnreserved(c)) {
            out.push_back(static_cast<char>(c));
        } else {
            out += {'%', kHex[c >> 4], kHex[c & 15]};
        }
    }
}

}  // namespace

std::string HttpClient::encodeForm(const Form& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        appendEscaped(body, name);
        body += '=';
        appendEscaped(body, value);
    }
    return body;
}

void HttpClient::post(const std::string& url, const Form& form, Ref<Behaviour> owner, Callback done,
                      double timeoutSeconds) {
    postEncoded(url, encodeForm(form), std::move(owner), std::move(done), timeoutSeconds);
}

bool HttpClient::hasWebScheme(const std::string& url) {
    auto lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace bp
