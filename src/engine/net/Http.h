// Web requests that never hold up a frame: http and https only, with certificates verified.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/base/Handle.h"

namespace Quarvel::Http {

struct Request {
  std::string url;
  /// With a body the request is a POST, without one a GET.
  std::optional<std::string> body;
  std::string contentType;
  /// For the whole exchange, by the machine's clock.
  std::chrono::milliseconds timeOut{15'000};
  std::size_t largestAnswer = 4 << 20;  ///< Bytes.
};

struct Response {
  /// What went wrong, on the way or by the server's status; empty for a success.
  std::string error;
  /// Empty for a failure.
  std::string body;

  bool Ok() const { return error.empty(); }
};

/// Calls `done` exactly once, at the start of a later frame. When `owner` goes first, the request is dropped.
void Send(Request request, const Object& owner, std::function<void(const Response&)> done);

/// The text with everything but letters, digits and "-._~" percent-encoded, for a query or a form.
std::string Escape(std::string_view text);

}  // namespace Quarvel::Http
