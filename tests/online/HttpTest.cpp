/*
 * Exercises Http against the loopback server, with no hub and no scene. Fetch sends one request,
 * runs frames until its response arrives and hands that back, so most tests read as a plain call.
 * The tests on stalling and on callbacks use Http::Send directly, because they are about the owner
 * and about what happens between sending and answering.
 */
#include "OnlineTest.h"
#include "engine/net/Http.h"

namespace Quarvel {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class HttpTest : public OnlineTest {
 protected:
  HttpTest() { StartEmpty(); }

  Http::Response Fetch(Http::Request request) {
    const Object owner;
    std::vector<Http::Response> responses;
    Http::Send(std::move(request), owner, [&](const Http::Response& response) { responses.push_back(response); });
    // Send may not answer on the spot, not even for a request that is bound to fail; the callback
    // belongs to a later frame.
    EXPECT_TRUE(responses.empty());
    PollUntil([&] { return !responses.empty(); });
    // PollUntil runs five more frames after the first answer, so a second one would be counted
    // here.
    EXPECT_EQ(responses.size(), 1u);
    return responses.front();
  }
};

TEST_F(HttpTest, FollowsARedirectAndTakesAnAnswerUpToTheLimit) {
  // The body is exactly as long as the limit, which is therefore inclusive; the next test asks for
  // one byte more and is refused.
  const Http::Response response = Fetch({.url = server.Url("/go?to=/bytes/100000"), .largestAnswer = 100'000});
  EXPECT_TRUE(response.Ok()) << response.error;
  EXPECT_EQ(response.body.size(), 100'000u);
}

TEST_F(HttpTest, EveryFailureIsReportedOnceWithItsReasonAndNoBody) {
  const Server unsignedServer(Server::Kind::Tls);
  // The temporary Server in the third case ends with this declaration, so nobody listens on its
  // port once the loop runs.
  const std::pair<Http::Request, const char*> cases[] = {
      {{.url = server.Url("/status/404")}, "404"},
      {{.url = server.Url("/status/500")}, "500"},
      {{.url = Server().Url("/echo")}, "connect"},
      {{.url = server.Url("/stall"), .timeOut = 100ms}, "Timeout"},
      {{.url = server.Url("/torn")}, "partial"},
      {{.url = server.Url("/bytes/100001"), .largestAnswer = 100'000}, "over 100000 bytes"},
      {{.url = unsignedServer.Url("/echo")}, "certificate"},
      {{.url = "file:///etc/passwd"}, "protocol"},
      {{.url = server.Url("/go?to=ftp://127.0.0.1/")}, "protocol"},
      {{.url = ""}, "URL"},
  };
  for (const auto& [request, reason] : cases) {
    const Http::Response response = Fetch(request);
    EXPECT_THAT(response.error, HasSubstr(reason)) << request.url;
    EXPECT_EQ(response.body, "") << request.url;
  }
}

TEST_F(HttpTest, AStalledRequestHoldsUpNeitherFramesNorOthersNorClosing) {
  const Object owner;
  Http::Send({.url = server.Url("/stall"), .timeOut = 1h}, owner, [](const auto&) { ADD_FAILURE(); });
  // The server notes a request before it answers, so from here on the first one is known to be
  // hanging.
  PollUntil([&] { return !server.Requests().empty(); });
  EXPECT_TRUE(Fetch({.url = server.Url("/echo")}).Ok());
  Stop();
}

TEST_F(HttpTest, CallbacksMayThrowSendAndEndOtherOwners) {
  const Object owner;
  std::optional<Object> doomed(std::in_place);
  bool secondAnswered = false;
  // Both fail in the same frame, so the second is already due when its owner goes.
  Http::Send({}, owner, [&](const auto&) {
    doomed.reset();
    Http::Send({.url = server.Url("/echo")}, owner, [&](const auto&) { secondAnswered = true; });
    // The throw comes after the nested Send, which must still be answered, and the error must
    // reach the log just once.
    throw std::runtime_error("thrown in a callback");
  });
  Http::Send({}, *doomed, [](const auto&) { ADD_FAILURE() << "its owner is gone"; });
  PollUntil([&] { return secondAnswered; });
  EXPECT_EQ(log.TakeErrors("thrown in a callback"), 1);
}

}  // namespace
}  // namespace Quarvel
