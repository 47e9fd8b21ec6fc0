/*
 * Turns a path under /play into a file of one folder and a reply with its caching, encoding and
 * isolation headers. The path is percent-decoded first, then checked as a name, then resolved on
 * disk, and each step relies on the one before. reply() expects a path that serves() has accepted.
 * The object does not change once built, and files are read anew for each request, so a replaced
 * file shows at once.
 */
#include "http/WebFiles.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace bpserver {
namespace {

constexpr std::string_view kRoot = "/play";

HttpResponse errorReply(int status, const std::string& message) {
    return {status, nlohmann::json{{"error", message}}.dump(), {}, {}};
}

// The extension is matched by case, and an unknown one is sent as plain bytes. The type has to be
// right because reply() forbids the browser to guess it; browsers also compile WebAssembly while
// it loads only when it comes as application/wasm.
std::string_view contentType(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kTypes{{
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".wasm", "application/wasm"},
        {".css", "text/css; charset=utf-8"},
        {".json", "application/json"},
        {".png", "image/png"},
        {".svg", "image/svg+xml"},
        {".ico", "image/x-icon"},
        {".ogg", "audio/ogg"},
        {".ttf", "font/ttf"},
        {".otf", "font/otf"},
        {".woff2", "font/woff2"},
        {".webmanifest", "application/manifest+json"},
        {".txt", "text/plain; charset=utf-8"},
        {".map", "application/json"},
        {".data", "application/octet-stream"},
    }};
    for (const auto& [extension, type] : kTypes) {
        if (name.ends_with(extension)) return type;
    }
    return "application/octet-stream";
}

// The digit keeps words spelled with a to f from passing as hashes: "3f2a9c1b" is one, "deadbeef"
// is not. Capital letters are refused.
bool isHexHash(std::string_view part) {
    if (part.size() < 8) return false;
    bool digit = false;
    for (const char c : part) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c < 'a' || c > 'f') {
            return false;
        }
    }
    return digit;
}

// NAME.HASH.EXT, NAME-HASH.EXT: a part before the last extension that is a content hash.
bool isHashedName(std::string_view file) {
    // Only the stem is searched: "app-3f2a9c1b.js" is split into "app" and "3f2a9c1b" and counts
    // as hashed, while in "app.3f2a9c1b" the hash is the extension and does not.
    const auto extension = file.rfind('.');
    if (extension == std::string_view::npos) return false;
    const std::string_view stem = file.substr(0, extension);
    for (std::size_t start = 0; start <= stem.size();) {
        const std::size_t end = std::min(stem.find_first_of(".-", start), stem.size());
        if (isHexHash(stem.substr(start, end - start))) return true;
        start = end + 1;
    }
    return false;
}

// Decodes once, so "%252e" becomes "%2e" and stays so. A '+' is kept as it is, since this is a
// path and not a form. The result may hold "..", '/' or NUL, so it has to be checked after
// decoding.
std::optional<std::string> percentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        // Both hex digits must be there: "a%4" has its '%' at 1, and 1 + 2 reaches the size of 3,
        // so it is refused.
        if (i + 2 >= text.size()) return std::nullopt;
        const auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        const int high = hex(text[i + 1]);
        const int low = hex(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return out;
}

// Every part a plain name: no "", ".", "..", hidden file, backslash or NUL.
bool isPlainRelativeName(std::string_view name) {
    // The bound is <= so that the empty part after a final '/' is seen as well, and so that an
    // empty name has one empty part and is refused.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        // The length 2 is given because the set contains a NUL, at which a plain literal would
        // end.
        if (part.empty() || part.front() == '.' || part.find_first_of(std::string_view("\\\0", 2)) != part.npos) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// Whether the client takes `coding` (RFC 9110 12.5.3; q=0 refuses it).
bool accepts(std::string_view header, std::string_view coding) {
    for (std::size_t start = 0; start < header.size();) {
        const std::size_t end = std::min(header.find(',', start), header.size());
        std::string_view item = header.substr(start, end - start);
        // Moved on before the `continue` below, which would otherwise read the same item for ever.
        start = end + 1;
        const std::size_t semicolon = std::min(item.find(';'), item.size());
        std::string_view token = item.substr(0, semicolon);
        std::string_view parameters = item.substr(semicolon);
        while (!token.empty() && token.front() == ' ') token.remove_prefix(1);
        while (!token.empty() && token.back() == ' ') token.remove_suffix(1);
        if (token != coding) continue;
        const auto q = parameters.find("q=");
        if (q == std::string_view::npos) return true;
        const std::string_view value = parameters.substr(q + 2);
        // A value that starts with 0 and has no other digit than 0 refuses the coding: "0" and
        // "0.000" do, "0.5" and "1" do not. The first item that names the coding decides.
        return !(value.starts_with('0') && value.find_first_of("123456789") == std::string_view::npos);
    }
    return false;
}

// Binary mode keeps the bytes as they are on every platform. An empty file gives an empty string,
// which differs from the nullopt of a failed read.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return content;
}

}  // namespace

WebFiles::WebFiles(const std::filesystem::path& dir) {
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) throw std::runtime_error("--web: not a folder: " + dir.string());
    // Links are resolved once, here, so that find() can compare real paths with it.
    dir_ = std::filesystem::canonical(dir);
}

bool WebFiles::serves(std::string_view path) {
    // "/play" and "/play/x" are served, "/player" is not. The index is in range because a path
    // that starts with the root without being equal to it is longer.
    return path == kRoot || (path.starts_with(kRoot) && path[kRoot.size()] == '/');
}

std::filesystem::path WebFiles::find(const std::string& name) const {
    if (!isPlainRelativeName(name)) return {};
    std::error_code error;
    // A link inside DIR may point anywhere: what counts is where the file really is.
    const auto path = std::filesystem::canonical(dir_ / name, error);
    if (error || !std::filesystem::is_regular_file(path, error)) return {};
    // Compared part by part and not as text: with /srv/web as the folder, /srv/web2/x has the same
    // leading characters but differs in its second part and is refused.
    const auto [inside, rest] = std::mismatch(dir_.begin(), dir_.end(), path.begin(), path.end());
    if (inside != dir_.end()) return {};
    return path;
}

HttpResponse WebFiles::reply(const HttpRequest& request) const {
    // HEAD is answered as GET; the server sends its headers alone (HttpServer).
    if (request.method != "GET" && request.method != "HEAD") {
        HttpResponse response = errorReply(405, "use GET or HEAD");
        response.headers.emplace_back("Allow", "GET, HEAD");
        return response;
    }
    // With the slash in place, relative links in the page resolve under /play/ and not under the
    // root.
    if (request.path == kRoot) {
        HttpResponse response{301, {}, {{"Location", std::string(kRoot) + "/"}}, {}};
        response.headers.emplace_back("Content-Type", "text/plain; charset=utf-8");
        return response;
    }
    auto name = percentDecoded(std::string_view(request.path).substr(kRoot.size() + 1));
    if (!name) return errorReply(400, "bad percent encoding in the path");
    // A folder asked for with its slash gives its index page. Without the slash find() sees no
    // regular file, and the answer is 404.
    if (name->empty() || name->back() == '/') *name += "index.html";
    const auto file = find(*name);
    if (file.empty()) return errorReply(404, "not found");

    HttpResponse response;
    std::optional<std::string> body;
    // The order here decides: Brotli is tried before gzip, whatever weights the client gave them.
    // The plain file was found above, so a compressed file standing alone is never sent.
    for (const auto& [coding, suffix] : {std::pair{"br", ".br"}, std::pair{"gzip", ".gz"}}) {
        if (!accepts(request.acceptEncoding, coding)) continue;
        const auto compressed = find(*name + suffix);
        // A compressed file that is missing or unreadable is passed over, and the header is added
        // only after a successful read, so the encoding named always fits the body.
        if (compressed.empty() || !(body = readFile(compressed))) continue;
        response.headers.emplace_back("Content-Encoding", coding);
        break;
    }
    if (!body && !(body = readFile(file))) return errorReply(500, "the file cannot be read");
    response.body = std::move(*body);
    // Uses the name without .br or .gz, so the type is that of the content. With no '/' in the
    // name, npos + 1 wraps to 0 and the whole name is taken.
    const std::string_view fileName = std::string_view(*name).substr(name->rfind('/') + 1);
    response.headers.emplace_back("Content-Type", contentType(fileName));
    // The long age is one year. "no-cache" still lets the browser store the file, but it must ask
    // before using it again.
    response.headers.emplace_back("Cache-Control",
                                  isHashedName(fileName) ? "public, max-age=31536000, immutable" : "no-cache");
    // Sent with the plain file too, so that a shared cache does not give a compressed copy to a
    // client that cannot read it.
    response.headers.emplace_back("Vary", "Accept-Encoding");
    response.headers.emplace_back("X-Content-Type-Options", "nosniff");
    // Cross-origin isolation: the page may use threads and measure its own memory.
    response.headers.emplace_back("Cross-Origin-Opener-Policy", "same-origin");
    response.headers.emplace_back("Cross-Origin-Embedder-Policy", "require-corp");
    response.headers.emplace_back("Cross-Origin-Resource-Policy", "same-origin");
    return response;
}

}  // namespace bpserver
