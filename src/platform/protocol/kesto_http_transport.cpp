/*
 * Collects an outgoing Thrift message, posts it over one libcurl handle and hands out the reply
 * piece by piece. Writes gather in _output, flush passes them to HttpClient::Post, and the
 * returned body becomes _input, from which read takes bytes at _readPosition. Post blocks its
 * thread until the transfer ends or the stop token wakes it. A failed exchange is printed to the
 * console under a short tag and thrown as a TTransportException. After close the client is gone,
 * so a later flush throws.
 */
#include "platform/protocol/kesto_http_transport.h"

#include <utility>

#include <curl/curl.h>

#include "platform/console.h"
#include "services/backend/binary_protocol.h"

namespace kesto {
namespace {

using apache::thrift::transport::TTransportException;

// A long, because curl_easy_setopt is variadic and reads its numeric options as long. It bounds
// connecting, the whole exchange and a single poll.
constexpr long kTimeoutMs = 30'000;
constexpr char kCancelled[] = "The operation was canceled.";

[[noreturn]] void FailIo(const std::string& error) {
  Console::WriteLine("[IOX] {}", error);
  throw TTransportException(error);
}

[[noreturn]] void FailRequest(const std::string& error) {
  Console::WriteLine("[WX] {}", error);
  throw TTransportException("Couldn't connect to server: " + error);
}

[[noreturn]] void FailWithStatus(long status, std::string body) {
  Console::WriteLine("[WX] HTTP status {}", status);
  throw HttpStatusError(status, std::move(body));
}

[[noreturn]] void FailOtherwise(const std::string& error) {
  Console::WriteLine("[EX] {}", error);
  throw TTransportException(error);
}

// libcurl calls this with the body already decompressed, so the bound holds for a compression bomb too.
size_t AppendToBody(const char* bytes, size_t /*one*/, size_t size, std::string* body) {
  // Any answer other than size makes libcurl end the transfer with CURLE_WRITE_ERROR, which Check
  // words as a reply that is too large. Testing before the append keeps body within the bound; a
  // body of exactly kMaxMessageBytes still passes.
  if (body->size() + size > kMaxMessageBytes) return CURL_WRITEFUNC_ERROR;
  body->append(bytes, size);
  return size;
}

// libcurl's own parser finds the host, so a port or user name is not taken for part of it:
// localhost:8443 yields localhost. An IPv6 host keeps its brackets. A URL that does not parse
// counts as remote.
bool IsLoopback(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0);
  if (curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
  const std::string host = text;
  curl_free(text);
  return host == "localhost" || host.ends_with(".localhost") || host == "127.0.0.1" || host == "[::1]";
}

}  // namespace

HttpStatusError::HttpStatusError(long status, std::string body)
    : TTransportException(fmt::format("Couldn't connect to server: HTTP status {}", status)),
      _status(status) {
  // A server's page may be long, and it is quoted in a log line.
  constexpr size_t kLongest = 200;
  // Works on bytes, so a two-byte UTF-8 letter becomes two question marks, and a line break
  // becomes one, which keeps the text on one line.
  for (const char c : std::string_view(body).substr(0, kLongest)) {
    _explanation += c >= ' ' && c <= '~' ? c : '?';
  }
}

// One connection, kept between calls. It uses libcurl's multi interface because that can be woken.
class KestoHttpTransport::HttpClient {
 public:
  // These options stay on the handle for its whole life; Post changes only the body, its size and
  // the sink. libcurl copies the URL but keeps bare pointers to _error and the header list, so
  // both are members.
  explicit HttpClient(Options options) : _options(std::move(options)) {
    if (!_easy || !_multi) throw TTransportException("The HTTP client cannot start");
    Set(CURLOPT_URL, _options.url.c_str());
    Set(CURLOPT_CONNECTTIMEOUT_MS, kTimeoutMs);
    Set(CURLOPT_TIMEOUT_MS, kTimeoutMs);
    // Timeouts by signal do not suit a process with several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // A cancellation does not wait for a name lookup.
    Set(CURLOPT_ERRORBUFFER, _error);
    Set(CURLOPT_WRITEFUNCTION, AppendToBody);
    if (IsLoopback(_options.url)) Set(CURLOPT_PROXY, "");
    SetUpHeaders();
    SetUpTls();
  }

  // The handle keeps only a pointer to message, which must therefore stay unchanged until Perform
  // returns.
  std::string Post(const std::string& message, std::stop_token cancellation) {
    std::string body;
    // Keeps Check from quoting an earlier call's error when this one leaves no text.
    _error[0] = '\0';
    Set(CURLOPT_POSTFIELDS, message.data());
    // A binary message may contain zero bytes, so its length cannot be left to strlen.
    Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(message.size()));
    Set(CURLOPT_WRITEDATA, &body);
    Check(Perform(cancellation));

    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (_options.debugMode) {
      Console::WriteLine("POST {}: {} bytes, answered {} with {} bytes", _options.url, message.size(), status,
                         body.size());
    }
    // Integer division keeps the hundreds: 204 gives 2 and passes, 302 gives 3 and throws, since
    // redirects are not followed.
    if (status / 100 != 2) FailWithStatus(status, std::move(body));
    return body;
  }

 private:
  // The value travels through a variadic call unconverted, so its type must be the one the option
  // expects: 1L, not 1.
  template <class Value>
  void Set(CURLoption option, Value value) {
    if (const CURLcode code = curl_easy_setopt(_easy.get(), option, value); code != CURLE_OK) {
      FailOtherwise(curl_easy_strerror(code));
    }
  }

  void SetPem(CURLoption option, std::string& pem) {
    // With CURL_BLOB_COPY libcurl takes its own copy, so this local blob may go out of scope.
    curl_blob blob{pem.data(), pem.size(), CURL_BLOB_COPY};
    Set(option, &blob);
  }

  void SetUpHeaders() {
    // The empty Expect saves a round trip ahead of a large batch.
    std::vector<std::string> lines = {"Accept: application/x-thrift", "Content-Type: application/x-thrift",
                                      "Expect:"};
    lines.insert(lines.end(), _options.extraHeaders.begin(), _options.extraHeaders.end());
    // Appending returns the head of the same list, so the pointer must be released first, or reset
    // would free the list it has just been given.
    for (const std::string& line : lines) _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    Set(CURLOPT_HTTPHEADER, _headers.get());
    Set(CURLOPT_USERAGENT, "Thrift netstd THttpClient");
    Set(CURLOPT_ACCEPT_ENCODING, "deflate, gzip");
  }

  void SetUpTls() {
    Set(CURLOPT_PROTOCOLS_STR, "https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!_options.trustedCertificates.empty()) {
      Set<const char*>(CURLOPT_CAINFO, nullptr);
      Set<const char*>(CURLOPT_CAPATH, nullptr);
      SetPem(CURLOPT_CAINFO_BLOB, _options.trustedCertificates);
    }
    if (!_options.clientCertificate.empty()) {
      SetPem(CURLOPT_SSLCERT_BLOB, _options.clientCertificate);
      SetPem(CURLOPT_SSLKEY_BLOB, _options.clientCertificate);
    }
  }

  // Runs one transfer to its end or to a stop. If the stop was requested beforehand, the loop is
  // never entered and the result is an abort. Leaving the function unregisters the callback and
  // waits for one that is running on another thread.
  CURLcode Perform(std::stop_token cancellation) {
    CURLM* multi = _multi.get();
    const std::stop_callback wake(cancellation, [multi] { curl_multi_wakeup(multi); });
    curl_multi_add_handle(multi, _easy.get());
    int running = 0;
    while (!cancellation.stop_requested() && curl_multi_perform(multi, &running) == CURLM_OK && running > 0) {
      // A wakeup that comes between the stop test and this poll is not lost: libcurl makes the
      // next poll return at once.
      curl_multi_poll(multi, nullptr, 0, kTimeoutMs, nullptr);
    }
    int unread = 0;
    const CURLMsg* done = curl_multi_info_read(multi, &unread);
    // No message means that the loop ended before the transfer did. A transfer that finished just
    // before a stop keeps its own result.
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    // Removal invalidates the message, hence the copied result. It also lets the next call add the
    // handle again, while the multi handle keeps the connection for reuse.
    curl_multi_remove_handle(multi, _easy.get());
    return result;
  }

  void Check(CURLcode result) const {
    if (result == CURLE_OK) return;
    const std::string error = _error[0] ? _error : curl_easy_strerror(result);
    // The cases need no break, since each of the Fail functions throws.
    switch (result) {
      case CURLE_ABORTED_BY_CALLBACK:
        FailOtherwise(kCancelled);
      case CURLE_WRITE_ERROR:
        FailOtherwise(fmt::format("The reply is larger than {} bytes", kMaxMessageBytes));
      case CURLE_OPERATION_TIMEDOUT:
      case CURLE_BAD_CONTENT_ENCODING:
        FailOtherwise(error);
      case CURLE_SEND_ERROR:
      case CURLE_RECV_ERROR:
      case CURLE_PARTIAL_FILE:
        FailIo(error);
      default:
        FailRequest(error);
    }
  }

  Options _options;
  char _error[CURL_ERROR_SIZE] = "";
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
};

KestoHttpTransport::KestoHttpTransport(Options options)
    : _http(std::make_unique<HttpClient>(std::move(options))) {}

KestoHttpTransport::~KestoHttpTransport() = default;

void KestoHttpTransport::open() {
  // Nothing is connected here; the first Post does that.
  if (_cancellation.stop_requested()) throw TTransportException(kCancelled);
}

void KestoHttpTransport::close() {
  _http.reset();
  _output.clear();
  _hasReply = false;
}

void KestoHttpTransport::write(const uint8_t* bytes, uint32_t size) {
  _output.append(reinterpret_cast<const char*>(bytes), size);
}

void KestoHttpTransport::flush() {
  // Taken before anything can throw, so a failed message is not sent again in front of the next
  // one.
  const std::string message = std::exchange(_output, {});
  if (!_http) FailOtherwise("The transport is closed");
  _input = _http->Post(message, _cancellation);
  _readPosition = 0;
  _hasReply = true;
}

// May give fewer bytes than asked: a reply of 100 read 60 at a time gives 60, then 40, then
// END_OF_FILE. An empty reply throws at the first read.
uint32_t KestoHttpTransport::read(uint8_t* bytes, uint32_t size) {
  if (!_hasReply) throw TTransportException(TTransportException::NOT_OPEN, "No request has been sent");
  if (_readPosition == _input.size()) {
    throw TTransportException(TTransportException::END_OF_FILE, "No more data available");
  }
  const size_t count = _input.copy(reinterpret_cast<char*>(bytes), size, _readPosition);
  _readPosition += count;
  return count;
}

}  // namespace kesto
