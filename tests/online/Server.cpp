/*
 * Runs an httplib server on a thread of its own and answers by fixed routes or from pages set by
 * the test. The constructor registers the routes, binds a free port and only then starts
 * listening; the destructor frees stalled answers before it stops the server and joins the thread.
 * Handlers run on httplib's threads while the test calls Serve and Requests, so the pages and the
 * list of requests share one mutex.
 */
#include "Server.h"

#include <httplib.h>

#include <latch>

#include "support/Process.h"

namespace Quarvel {
namespace {

using httplib::Request;
using httplib::Response;

std::unique_ptr<httplib::Server> MakeTlsServer() {
  const TempFolder folder;
  Process({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
           folder / "key", "-out", folder / "certificate"})
      .Wait();
  // SSLServer reads both files in its constructor, so the folder need not outlive this function.
  return std::make_unique<httplib::SSLServer>((folder / "certificate").c_str(), (folder / "key").c_str());
}

void Echo(const Request& request, Response& response) {
  response.body = fmt::format("{}|{}|{}", request.method, request.get_header_value("Content-Type"), request.body);
}

void HangUp(const Request&, Response& response) {
  // Promises 100 bytes, delivers four and gives up, which makes httplib drop the connection with
  // the body unfinished.
  response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
    sink.write("half", 4);
    return false;
  });
}

}  // namespace

struct Server::State {
  void Route(const std::string& pattern, const httplib::Server::Handler& answer) {
    const auto handler = [this, answer](const Request& request, Response& response) {
      {
        // The request is noted before it is answered, so a test can see one that hangs. The lock
        // must end before the answer begins: the last route takes the same mutex, and /stall would
        // keep it until the end.
        const std::lock_guard lock(mutex);
        requests.push_back(request.target);
      }
      answer(request, response);
    };
    server->Get(pattern, handler);
    server->Post(pattern, handler);
  }

  std::unique_ptr<httplib::Server> server;
  std::string address;
  std::thread thread;
  // Once counted down it stays open, so it frees every stalled handler, including one that arrives
  // late.
  std::latch ending{1};
  std::mutex mutex;
  std::map<std::string, std::string> pages;
  std::vector<std::string> requests;
};

Server::Server(Kind kind) : m_state(std::make_unique<State>()) {
  // Keeps a client that heeds this variable from sending loopback requests to a proxy.
  setenv("no_proxy", "127.0.0.1", 1);
  State& state = *m_state;
  state.server = kind == Kind::Tls ? MakeTlsServer() : std::make_unique<httplib::Server>();
  // Each connection closes after one request, so no worker sits waiting on an idle one.
  state.server->set_keep_alive_max_count(1);
  state.Route("/echo", Echo);
  state.Route("/torn", HangUp);
  state.Route("/status/(.*)", [](const Request& in, Response& out) {
    out.status = std::stoi(in.matches[1]);
    out.body = "sorry";
  });
  state.Route("/bytes/(.*)", [](const Request& in, Response& out) { out.body.assign(std::stoi(in.matches[1]), 'x'); });
  state.Route("/go", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
  state.Route("/stall", [&state](const Request&, Response&) { state.ending.wait(); });
  // Must be registered last, because httplib takes the first pattern that matches. The page is
  // looked up by path alone, so /appadvert/list also answers /appadvert/list?posid=1, while the
  // noted request keeps its query.
  state.Route(".*", [&state](const Request& in, Response& out) {
    const std::lock_guard lock(state.mutex);
    out.status = state.pages.contains(in.path) ? 200 : 404;
    if (out.status == 200) out.body = state.pages[in.path];
  });

  const int port = state.server->bind_to_any_port("127.0.0.1");
  if (port < 0) throw std::runtime_error("the test's server does not start");
  state.address = fmt::format("{}://127.0.0.1:{}", kind == Kind::Tls ? "https" : "http", port);
  state.thread = std::thread([&state] { state.server->listen_after_bind(); });
  // httplib's stop does nothing to a server that is not running yet, and the join in the
  // destructor would then never return.
  Eventually([&] { return state.server->is_running(); });
}

Server::~Server() {
  // The order matters: the listening thread waits for its workers, so a handler still held by the
  // latch would block the join for good.
  m_state->ending.count_down();
  m_state->server->stop();
  m_state->thread.join();
}

std::string Server::Url(const std::string& path) const { return m_state->address + path; }

void Server::Serve(const std::string& path, std::string body) {
  const std::lock_guard lock(m_state->mutex);
  m_state->pages[path] = std::move(body);
}

std::vector<std::string> Server::Requests() const {
  const std::lock_guard lock(m_state->mutex);
  return m_state->requests;
}

}  // namespace Quarvel
