/*
 * Carries out web requests with libcurl, a little in each frame and without waiting. `Send` hands
 * a request to the run's one `Client`, which keeps it as a `Transfer` on a shared multi handle.
 * When a frame begins, `Poll` drives the transfers, passes on libcurl's results, takes out those
 * that are over and reports them. A request that could not be set up goes the same way, so `done`
 * is never called from within `Send`.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <list>

#include "engine/Runtime.h"
#include "engine/base/PerRun.h"

namespace Quarvel::Http {
namespace {

constexpr long kMostRedirects = 5;
constexpr const char* kProtocols = "http,https";

using Callback = std::function<void(const Response&)>;

/// One request under way. libcurl holds its address, so it never moves.
class Transfer {
 public:
  Transfer(CURLM* multi, Request request, const Object& owner, Callback done)
      : m_multi(multi), m_request(std::move(request)), m_owner(owner), m_done(std::move(done)) {
    Configure();
    if (m_request.body) ConfigurePost();
    // A refused option keeps the request off the multi handle; with `m_result` already set, the
    // next `Poll` reports the failure.
    if (!m_result && curl_multi_add_handle(m_multi, m_easy) != CURLM_OK) m_result = CURLE_FAILED_INIT;
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  ~Transfer() {
    // The easy handle leaves the multi handle before it is freed, and the headers go last because
    // it points to them.
    curl_multi_remove_handle(m_multi, m_easy);
    curl_easy_cleanup(m_easy);
    curl_slist_free_all(m_headers);
  }

  void Hear(const CURLMsg& message) {
    if (message.msg == CURLMSG_DONE && message.easy_handle == m_easy) m_result = message.data.result;
  }

  // A transfer whose owner is gone is over too, which cancels it at the next `Poll`.
  bool Over() const { return m_result || !m_owner; }

  void Report() {
    if (!m_owner) return;
    const std::string error = Error();
    Guarded([&] { m_done({error, error.empty() ? std::move(m_received) : ""}); });
  }

 private:
  /// An option that is refused fails the request: it is never sent with a safeguard missing.
  template <class Value>
  void Set(CURLoption option, Value value) {
    if (const CURLcode code = curl_easy_setopt(m_easy, option, value); code != CURLE_OK) m_result = code;
  }

  void Configure() {
    Set(CURLOPT_URL, m_request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    // A request that began with https may not be redirected to plain http.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, m_request.url.starts_with("https:") ? "https" : kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(m_request.timeOut.count()));
    // Otherwise giving up on a request waits for its name look-up to return.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
  }

  void ConfigurePost() {
    m_headers = curl_slist_append(nullptr, ("Content-Type: " + m_request.contentType).c_str());
    Set(CURLOPT_HTTPHEADER, m_headers);
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body->size()));
    // libcurl does not copy the body, so it must stay in `m_request` until the transfer ends.
    Set(CURLOPT_POSTFIELDS, m_request.body->data());
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which `Error`
    // words as too large an answer. With a limit of 100 and 90 bytes received, a piece of 10 fits
    // and one of 11 is refused.
    if (self.m_received.size() + count > self.m_request.largestAnswer) return 0;
    self.m_received.append(bytes, count);
    return count;
  }

  std::string Error() const {
    if (m_result == CURLE_WRITE_ERROR) return fmt::format("the answer is over {} bytes", m_request.largestAnswer);
    if (m_result != CURLE_OK) return curl_easy_strerror(*m_result);
    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    // Integer division keeps the first digit: 204 gives 2 and succeeds, 404 gives 4 and fails.
    return status / 100 == 2 ? "" : fmt::format("HTTP status {}", status);
  }

  CURLM* m_multi;
  Request m_request;
  Handle<const Object> m_owner;
  Callback m_done;
  CURL* m_easy = curl_easy_init();
  curl_slist* m_headers = nullptr;
  std::string m_received;
  std::optional<CURLcode> m_result;
};

/// Made by the first request, so a run that makes none never starts libcurl.
class Client : public Object {
 public:
  Client() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
    Runtime::Instance().frameBegan.Connect(*this, [this] { Poll(); });
  }

  ~Client() override {
    // Transfers use `m_multi` as they are destroyed, so they go before it. Their callbacks are not
    // called.
    m_transfers.clear();
    curl_multi_cleanup(m_multi);
    curl_global_cleanup();
  }

  void Add(Request request, const Object& owner, Callback done) {
    m_transfers.emplace_back(m_multi, std::move(request), owner, std::move(done));
  }

 private:
  void Poll() {
    if (m_transfers.empty()) return;
    int remaining = 0;
    curl_multi_perform(m_multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &remaining)) {
      for (Transfer& transfer : m_transfers) transfer.Hear(*message);
    }
    // Set apart first: a callback may send the next request.
    std::list<Transfer> over;
    for (auto next = m_transfers.begin(); next != m_transfers.end();) {
      // Splicing relinks the node without moving the `Transfer`, whose address libcurl holds.
      // `next` steps on first, since the node then belongs to `over`.
      if (const auto transfer = next++; transfer->Over()) over.splice(over.end(), m_transfers, transfer);
    }
    for (Transfer& transfer : over) transfer.Report();
  }

  CURLM* m_multi = nullptr;
  std::list<Transfer> m_transfers;
};

}  // namespace

void Send(Request request, const Object& owner, Callback done) {
  PerRun<Client>().Add(std::move(request), owner, std::move(done));
}

std::string Escape(std::string_view text) {
  // libcurl takes a length of 0 as a request to call strlen, and a string_view need not end in a
  // zero.
  if (text.empty()) return {};
  const std::unique_ptr<char, void (*)(void*)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  if (!escaped) throw std::length_error("the text is too long to send");
  return escaped.get();
}

}  // namespace Quarvel::Http
