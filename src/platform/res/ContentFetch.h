#pragma once
// Content that a build brings after its start. The browser build starts with the
// title's files and fetches a song's, a comic's or a language's files when they
// are first asked for (web/platform/res/ContentFetch.cpp); on the desktop every
// file is there from the start and a request is done at once.
#include <string>
#include <vector>

namespace bp {

class ContentFetch {
public:
    enum class State { Arriving, Present, Failed };

    // Asks for resource files (paths with extension), or for the files directly
    // in a folder (a path ending in '/'), to be present under Resources::root().
    // The number names the request.
    static int request(const std::vector<std::string>& paths);
    static State state(int request);
    // What could not be fetched, for the log; empty unless it failed.
    static std::string error(int request);
};

}  // namespace bp
