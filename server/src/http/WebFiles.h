#pragma once
// The browser build of the game, served from one folder under /play/ (--web DIR).
//   GET /play            -> 301 to /play/
//   GET /play/           -> DIR/index.html
//   GET /play/NAME...    -> DIR/NAME..., never a file outside DIR nor a hidden one
// HEAD is answered like GET, with the same headers and length and without the body.
// A file whose name has a part of 8 or more hex digits with a digit among them
// (beatpurse.3f2a9c1b.wasm) is taken as named by its content and cached for good; every other
// file, the page first, is asked for again each time. Where DIR holds NAME.br or NAME.gz beside
// NAME and the client takes that coding, the compressed file is sent.
#include <filesystem>
#include <string_view>

#include "http/Message.h"

namespace bpserver {

class WebFiles {
public:
    // Throws std::runtime_error when `dir` is not a folder.
    explicit WebFiles(const std::filesystem::path& dir);

    // Whether `path` is one of those served here.
    static bool serves(std::string_view path);
    HttpResponse reply(const HttpRequest& request) const;

private:
    // The regular file of DIR that `name` (a '/'-separated relative name) names, or empty.
    std::filesystem::path find(const std::string& name) const;

    std::filesystem::path dir_;  // canonical
};

}  // namespace bpserver
