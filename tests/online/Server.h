// A real web server on the loopback address, for one test.
//
//   /echo      answers "METHOD|content type|body"      /status/N  answers with that status
//   /bytes/N   answers N bytes                         /go?to=U   redirects
//   /stall     answers only when the server ends       /torn      hangs up in the middle of its answer
//   any other path answers what `Serve` was given, or 404
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Quarvel {

class Server {
 public:
  /// A server with TLS has a certificate that nobody has signed.
  enum class Kind { Plain, Tls };

  explicit Server(Kind kind = Kind::Plain);
  ~Server();

  std::string Url(const std::string& path = {}) const;
  void Serve(const std::string& path, std::string body);
  /// The path and query of every request so far.
  std::vector<std::string> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace Quarvel
