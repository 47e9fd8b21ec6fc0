// The browser build under /play/: the right file with the right type and caching, its
// compressed twin where the client takes it, and nothing outside the folder, however the path
// is spelt; HEAD answered like GET without the body.
#include <fstream>

#include <gtest/gtest.h>

#include "server/support/RawConnection.h"
#include "server/support/TestServer.h"

namespace bptest {
namespace {

using namespace std::chrono_literals;

// The missing parent folders are made first, so a nested name such as "Music/Cover/Song One.png"
// works. The stream is a temporary that closes at the end of the statement, so the file is
// complete on return.
void write(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// A reply cut into the parts the tests compare. The head begins with the "\r\n" that ends the
// status line, which header() relies on.
struct RawReply {
    std::string status;  // "200"
    std::string head;    // the header lines, each ending in "\r\n"
    std::string body;
    // Searching for "\r\n" before the name finds it only at the start of a line, the first header
    // included. Case matters. An absent header gives "", so comparing with "" also checks that a
    // header was not sent.
    std::string header(const std::string& name) const {
        const auto at = head.find("\r\n" + name + ": ");
        if (at == std::string::npos) return {};
        // The 4 covers the "\r\n" before the name and the ": " after it: for "Vary" the value
        // starts 8 characters after the match.
        const auto start = at + name.size() + 4;
        return head.substr(start, head.find("\r\n", start) - start);
    }
};

// One request sent as written, so that the path reaches the server unchanged.
RawReply rawRequest(int port, const std::string& method, const std::string& target, const std::string& acceptEncoding) {
    RawConnection connection(port);
    // "Connection: close" is what lets receiveUntilClosed end: if the server kept the connection
    // open, the wait would run out and throw.
    std::string request = method + " " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n";
    if (!acceptEncoding.empty()) request += "Accept-Encoding: " + acceptEncoding + "\r\n";
    // States an empty body, so the server has nothing further to wait for.
    if (method == "POST") request += "Content-Length: 0\r\n";
    if (!connection.send(request + "\r\n")) throw std::runtime_error("the server closed the connection");
    const std::string reply = connection.receiveUntilClosed(10s);
    const auto end = reply.find("\r\n\r\n");
    // 12 is the length of "HTTP/1.1 200", the least that holds a whole status code.
    if (reply.size() < 12 || end == std::string::npos) throw std::runtime_error("no reply to " + target);
    // In "HTTP/1.1 200 OK" the code is the 3 characters from offset 9. The + 2 keeps the line end
    // of the last header, and the + 4 skips that line end and the blank line.
    return {reply.substr(9, 3), reply.substr(reply.find("\r\n"), end - reply.find("\r\n") + 2), reply.substr(end + 4)};
}

// Gives each test its own folder and running server. The web folder sits one level below the
// temporary folder, so that "../secret.txt" names a file that really exists and a 404 for it means
// a refusal.
class WebFilesTest : public ::testing::Test {
protected:
    WebFilesTest() {
        const auto web = dir_.path() / "web";
        write(web / "index.html", "<title>page</title>");
        // The file and its compressed twins hold different plain text instead of real compressed
        // data, so the body alone shows which of them was sent.
        write(web / "beatpurse.3f2a9c1b.wasm", "wasm plain");
        write(web / "beatpurse.3f2a9c1b.wasm.br", "wasm br");
        write(web / "beatpurse.3f2a9c1b.wasm.gz", "wasm gzip");
        write(web / "start.js", "js plain");
        write(web / "start.js.gz", "js gzip");
        write(web / "Music/Cover/Song One.png", "png");
        write(web / ".private", "hidden");
        write(dir_.path() / "secret.txt", "secret");
        // Two links to tell apart: this one leads out of the web folder and must give 404, while
        // alias.js stays inside it and must be served.
        std::filesystem::create_symlink(dir_.path() / "secret.txt", web / "escape.txt");
        std::filesystem::create_symlink(web / "start.js", web / "alias.js");
        TestServer::Config config;
        config.web = web;
        server_ = std::make_unique<TestServer>(config);
    }

    // Members are destroyed in reverse order, so the server goes before the folder it serves.
    TempDir dir_;
    std::unique_ptr<TestServer> server_;
};

TEST_F(WebFilesTest, EachPathGetsItsFileTypeCachingAndCodingAndNothingOutsideTheFolder) {
    // Expected only for the name that carries a hash; the other files must be asked for again with
    // "no-cache". The age is 365 days in seconds.
    constexpr auto kForGood = "public, max-age=31536000, immutable";
    // In the rows whose status is not 200, the last four fields are left empty and not compared.
    // "br;q=0, gzip" refuses br and so gets the gzip twin; start.js has no br twin, so "br,
    // gzip;q=0.5" gets gzip as well.
    const struct {
        std::string method, target, acceptEncoding, status, body, type, cacheControl, coding;
    } cases[] = {
        {"GET", "/play/", "", "200", "<title>page</title>", "text/html; charset=utf-8", "no-cache", ""},
        {"GET", "/play/index.html", "gzip", "200", "<title>page</title>", "text/html; charset=utf-8", "no-cache", ""},
        {"GET", "/play/beatpurse.3f2a9c1b.wasm", "", "200", "wasm plain", "application/wasm", kForGood, ""},
        {"GET", "/play/beatpurse.3f2a9c1b.wasm", "gzip, deflate, br", "200", "wasm br", "application/wasm", kForGood,
         "br"},
        {"GET", "/play/beatpurse.3f2a9c1b.wasm", "br;q=0, gzip", "200", "wasm gzip", "application/wasm", kForGood,
         "gzip"},
        {"GET", "/play/beatpurse.3f2a9c1b.wasm", "identity", "200", "wasm plain", "application/wasm", kForGood, ""},
        {"GET", "/play/start.js", "br, gzip;q=0.5", "200", "js gzip", "text/javascript; charset=utf-8", "no-cache",
         "gzip"},
        {"GET", "/play/alias.js", "", "200", "js plain", "text/javascript; charset=utf-8", "no-cache", ""},
        {"GET", "/play/Music/Cover/Song%20One.png", "", "200", "png", "image/png", "no-cache", ""},
        // Names that are not plain, and files that are not in the folder.
        {"GET", "/play/../secret.txt", "", "404", "", "", "", ""},
        {"GET", "/play/Music/../../secret.txt", "", "404", "", "", "", ""},
        {"GET", "/play/%2e%2e/secret.txt", "", "404", "", "", "", ""},
        {"GET", "/play/Music%2f..%2f..%2fsecret.txt", "", "404", "", "", "", ""},
        {"GET", "/play/..%5csecret.txt", "", "404", "", "", "", ""},
        {"GET", "/play/%00index.html", "", "404", "", "", "", ""},
        {"GET", "/play//etc/passwd", "", "404", "", "", "", ""},
        {"GET", "/play/./index.html", "", "404", "", "", "", ""},
        {"GET", "/play/escape.txt", "", "404", "", "", "", ""},
        {"GET", "/play/.private", "", "404", "", "", "", ""},
        {"GET", "/play/Music/", "", "404", "", "", "", ""},
        {"GET", "/play/missing.js", "", "404", "", "", "", ""},
        {"GET", "/play/%zz", "", "400", "", "", "", ""},
        {"POST", "/play/index.html", "", "405", "", "", "", ""},
        // HEAD: the headers and length of the GET reply (body: what GET would send), no body.
        {"HEAD", "/play/", "", "200", "<title>page</title>", "text/html; charset=utf-8", "no-cache", ""},
        {"HEAD", "/play/beatpurse.3f2a9c1b.wasm", "gzip, br", "200", "wasm br", "application/wasm", kForGood, "br"},
        {"HEAD", "/play/start.js", "gzip", "200", "js gzip", "text/javascript; charset=utf-8", "no-cache", "gzip"},
        {"HEAD", "/play/Music/Cover/Song%20One.png", "", "200", "png", "image/png", "no-cache", ""},
        {"HEAD", "/play/../secret.txt", "", "404", "", "", "", ""},
        {"HEAD", "/play/missing.js", "", "404", "", "", "", ""},
    };
    for (const auto& c : cases) {
        const std::string what = c.method + " " + c.target + " [" + c.acceptEncoding + "]";
        const RawReply reply = rawRequest(server_->port(), c.method, c.target, c.acceptEncoding);
        EXPECT_EQ(reply.status, c.status) << what << "\n" << reply.head << reply.body;
        // Checked for error replies too. An error body that repeated the requested path would also
        // fail here, since "secret.txt" contains the word.
        EXPECT_EQ(reply.body.find("secret"), std::string::npos) << what;
        EXPECT_EQ(reply.body.find("hidden"), std::string::npos) << what;
        const bool head = c.method == "HEAD";
        if (head) {
            EXPECT_EQ(reply.body, "") << what;
        }
        if (c.status == "405") {
            EXPECT_EQ(reply.header("Allow"), "GET, HEAD") << what;
        }
        // The checks below describe a served file, so the rows for 400, 404 and 405 end here.
        if (c.status != "200") continue;
        EXPECT_EQ(reply.body, head ? "" : c.body) << what;
        // Taken from the table and not from the received body, so that it holds for HEAD: "js
        // gzip" must announce 7 bytes while none arrive.
        EXPECT_EQ(reply.header("Content-Length"), std::to_string(c.body.size())) << what;
        EXPECT_EQ(reply.header("Content-Type"), c.type) << what;
        EXPECT_EQ(reply.header("Cache-Control"), c.cacheControl) << what;
        EXPECT_EQ(reply.header("Content-Encoding"), c.coding) << what;
        // Expected even where no twin exists or the plain file was sent, so a cache does not hand
        // one client's coding to another.
        EXPECT_EQ(reply.header("Vary"), "Accept-Encoding") << what;
        // Together with the opener policy below, this makes the page cross-origin isolated, which
        // browsers require for SharedArrayBuffer.
        EXPECT_EQ(reply.header("Cross-Origin-Embedder-Policy"), "require-corp") << what;
        EXPECT_EQ(reply.header("Cross-Origin-Opener-Policy"), "same-origin") << what;
    }
}

TEST_F(WebFilesTest, TheFolderWithoutItsSlashIsRedirectedAndTheRankingIsStillServedBesideIt) {
    const RawReply redirect = rawRequest(server_->port(), "GET", "/play", "");
    EXPECT_EQ(redirect.status, "301");
    EXPECT_EQ(redirect.header("Location"), "/play/");
    // "/playground" begins with "/play", so matching the prefix without its slash would wrongly
    // take this path.
    EXPECT_EQ(rawRequest(server_->port(), "GET", "/playground/index.html", "").status, "404");
    EXPECT_EQ(server_->ranking("all"), nlohmann::json::array());
}

TEST(WebFiles, WithoutAFolderNothingIsServedUnderPlay) {
    // A default Config names no web folder; the fixture is not used because it always sets one.
    TestServer server({});
    EXPECT_EQ(rawRequest(server.port(), "GET", "/play/", "").status, "404");
}

TEST(WebFiles, AFolderThatIsNotThereStopsTheServerAtStart) {
    TempDir dir;
    TestServer::Config config;
    config.web = dir.path() / "missing";
    EXPECT_THROW(TestServer server(config), std::runtime_error);
}

}  // namespace
}  // namespace bptest
