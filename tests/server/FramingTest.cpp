// A request whose Transfer-Encoding leaves the end of its body unknown is refused and its connection
// closed, so that a body can never be read as a request of its own; a reply to HEAD sends no body.
#include <gtest/gtest.h>

#include "server/support/RawConnection.h"
#include "server/support/TestServer.h"

namespace bptest {
namespace {

using namespace std::chrono_literals;

// Sends the body as one chunk and then the closing zero chunk. The size line is hexadecimal
// without a prefix: 26 bytes give "1a". An empty body would put the zero chunk first and leave
// "0\r\n\r\n" over, so callers pass a body with content.
std::string chunked(const std::string& body) {
    char size[16];
    std::snprintf(size, sizeof size, "%zx", body.size());
    return std::string(size) + "\r\n" + body + "\r\n0\r\n\r\n";
}

// "400" of "HTTP/1.1 400 Bad Request"
std::string status(const std::string& reply) { return reply.substr(9, 3); }

TEST(Framing, ATransferEncodingThatDoesNotEndInChunkedIsRefusedAndNothingHiddenInTheBodyIsStored) {
    TestServer server({});
    const std::string record = RecordForm::game("hidden0001").encoded();
    // A whole second request, carried where the first one's body would be.
    const std::string smuggled =
        "POST /rhythm/rhythmRecord.php HTTP/1.1\r\nHost: x\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
        std::to_string(record.size()) + "\r\n\r\n" + record;
    // The first five bodies go out unframed, so a server that took the body as empty would meet a
    // complete POST right after the headers. Content-Length 5 is as long as a three-digit size
    // line with its line end: for a hidden request of 256 to 4095 bytes, a server going by that
    // length would begin its next request exactly at the hidden POST.
    const struct {
        std::string what, version, encodingLines, body, status;
    } cases[] = {
        {"gzip alone", "1.1", "Transfer-Encoding: gzip\r\n", smuggled, "400"},
        {"identity alone", "1.1", "Transfer-Encoding: identity\r\n", smuggled, "400"},
        {"chunked, then identity", "1.1", "Transfer-Encoding: chunked, identity\r\n", smuggled, "400"},
        {"chunked on one line, gzip on the next", "1.1", "Transfer-Encoding: chunked\r\nTransfer-Encoding: gzip\r\n",
         smuggled, "400"},
        {"an empty coding list", "1.1", "Transfer-Encoding: ,\r\n", smuggled, "400"},
        {"chunked from an HTTP/1.0 client", "1.0", "Transfer-Encoding: chunked\r\n", chunked(record), "400"},
        {"gzip, then chunked: framed, but gzip is not understood", "1.1", "Transfer-Encoding: gzip, chunked\r\n",
         chunked(smuggled), "501"},
        {"gzip on one line, chunked on the next", "1.1", "Transfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n",
         chunked(smuggled), "501"},
        {"chunked beside a Content-Length", "1.1", "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n",
         chunked(smuggled), "400"},
    };
    for (const auto& c : cases) {
        // Each case needs its own connection because the refusal closes it; the server is shared,
        // so the ranking check after the loop covers every case.
        RawConnection connection(server.port());
        ASSERT_TRUE(connection.send("POST /rhythm/GetRanking.php HTTP/" + c.version +
                                    "\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
                                    c.encodingLines + "\r\n" + c.body));
        const std::string reply = connection.receiveUntilClosed(10s);
        EXPECT_EQ(status(reply), c.status) << c.what << "\n" << reply;
        // No case expects 200, so a 200 anywhere in what was received belongs to a reply to the
        // hidden request.
        EXPECT_EQ(reply.find("HTTP/1.1 200"), std::string::npos) << c.what << ": a second reply\n" << reply;
        EXPECT_NE(reply.find("Connection: close"), std::string::npos) << c.what << "\n" << reply;
    }
    EXPECT_EQ(server.ranking("all"), nlohmann::json::array()) << "a record hidden in a body was stored";
}

TEST(Framing, ChunkedBodiesAreRead) {
    TestServer server({});
    for (const std::string coding : {"chunked", "Chunked", "chunked;"}) {
        RawConnection connection(server.port());
        const std::string record = RecordForm::game("chunky0001").encoded();
        ASSERT_TRUE(
            connection.send("POST /rhythm/rhythmRecord.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
                            "Content-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: " +
                            coding + "\r\n\r\n" + chunked(record)));
        const std::string reply = connection.receiveUntilClosed(10s);
        EXPECT_EQ(status(reply), "200") << coding << "\n" << reply;
    }
    // The status alone does not show that a record counted, since a resent one is answered 200
    // too. A count of "3" needs all three posts stored under the one player.
    EXPECT_EQ(server.ranking("all").at(0).at("play_count"), "3");
}

// A reply to HEAD says how long the GET reply's body is and sends none: the next reply on the same
// connection starts right after its headers.
TEST(Framing, AReplyToHeadHasNoBodySoTheNextReplyOnItsConnectionIsReadWhole) {
    TestServer server({});
    RawConnection connection(server.port());
    // Both requests leave in one send, and only the GET asks for the close, so the HEAD reply must
    // keep the connection open.
    ASSERT_TRUE(
        connection.send("HEAD /healthz HTTP/1.1\r\nHost: x\r\n\r\n"
                        "GET /healthz HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    const std::string replies = connection.receiveUntilClosed(10s);
    const auto headEnd = replies.find("\r\n\r\n");
    // Stops here because npos + 4 would wrap round to 3 and cut the replies at the wrong place.
    ASSERT_NE(headEnd, std::string::npos) << replies;
    // The four bytes added keep the last header's line end, so the search for "Content-Length:
    // 0\r\n" also works when that header comes last.
    const std::string head = replies.substr(0, headEnd + 4);
    EXPECT_NE(head.find("Content-Length: "), std::string::npos) << head;
    EXPECT_EQ(head.find("Content-Length: 0\r\n"), std::string::npos) << head;
    const std::string next = replies.substr(headEnd + 4);
    EXPECT_EQ(status(next), "200") << replies;
    EXPECT_EQ(next.substr(0, 9), "HTTP/1.1 ") << replies;
}

}  // namespace
}  // namespace bptest
