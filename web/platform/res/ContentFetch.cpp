// The browser's content arrives in groups (a song, a comic month, a language's captions):
// web/Content.cmake decides them, the page reads their list, and web/platform/library.js
// fetches a group into the file system under the resources' root the first time one of its
// files is asked for. The browser keeps the fetched files in its cache (their names carry
// their hash), so a later visit fetches them from there.
#include "platform/res/ContentFetch.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/res/Resources.h"

extern "C" {
// library.js: starts fetching the groups of the newline-separated paths; the request's number.
int bp_web_content_request(const char* root, const char* paths);
// 0 arriving, 1 present, 2 failed.
int bp_web_content_state(int request);
// What failed, allocated with malloc.
char* bp_web_content_error(int request);
}

namespace bp {

int ContentFetch::request(const std::vector<std::string>& paths) {
    std::string joined;
    for (const auto& path : paths) joined += path + '\n';
    return bp_web_content_request(Resources::root().c_str(), joined.c_str());
}

ContentFetch::State ContentFetch::state(int request) {
    switch (bp_web_content_state(request)) {
        case 1: return State::Present;
        case 2: return State::Failed;
        default: return State::Arriving;
    }
}

std::string ContentFetch::error(int request) {
    char* text = bp_web_content_error(request);
    std::string error(text);
    std::free(text);
    return error;
}

}  // namespace bp
