/*
 * Carries out blocking HTTP requests with libcurl on a handle the caller owns. run() sets the
 * handle up afresh, and during the transfer libcurl feeds the body to on_data() and each header
 * line to on_header(), which fill a local Sink and the result. A handle comes from new_handle(),
 * can serve many run() calls one after another, and ends in free_handle(); two threads must not
 * use it at once.
 */
#include "platform/online/HttpCall.h"

#include <curl/curl.h>

#include <strings.h>

#include <mutex>

namespace pv {

namespace {

struct Sink {
  std::string data;
  std::size_t limit = 0;
  // Remembers why on_data() stopped, since libcurl itself would report only a write error.
  bool too_large = false;
};

size_t on_data(char* bytes, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  size_t n = size * count;
  // The body arrives in pieces, so the limit applies to the sum. With a limit of 10 and 8 bytes
  // held, 2 more fit and 3 more end the transfer.
  if (sink->data.size() + n > sink->limit) {
    sink->too_large = true;
    return 0;  // makes libcurl stop the transfer
  }
  sink->data.append(bytes, n);
  return n;
}

// Keeps the ETag header; a value with anything but visible ASCII is ignored.
size_t on_header(char* bytes, size_t size, size_t count, void* user) {
  size_t n = size * count;
  std::string line(bytes, n);
  static const std::string name = "etag:";
  // Header names are case-insensitive. "ETag: abc\r\n" leaves " abc\r\n" after the cut and "abc"
  // after trimming.
  if (line.size() > name.size() && strncasecmp(line.c_str(), name.c_str(), name.size()) == 0) {
    std::string value = line.substr(name.size());
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' ')) value.pop_back();
    size_t from = value.find_first_not_of(' ');
    value = from == std::string::npos ? std::string() : value.substr(from);
    // A value over 256 bytes or with a space inside also counts as no ETag.
    bool visible = !value.empty() && value.size() <= 256;
    for (unsigned char c : value) visible = visible && c > 0x20 && c < 0x7f;
    *static_cast<std::string*>(user) = visible ? value : std::string();
  }
  return n;
}

void common_options(CURL* handle, const std::string& url, long connect_timeout_ms) {
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect is not followed; its 3xx status goes back to the caller as the answer.
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps libcurl from using signals for its timeouts, which would be unsafe with several threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, connect_timeout_ms);
  // The loopback never goes through a proxy.
  curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
}

}  // namespace

CURL* HttpCall::new_handle() {
  static std::once_flag once;
  // libcurl's global setup must come before the first handle and run once, even when threads ask
  // for handles together.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  return curl_easy_init();
}

void HttpCall::free_handle(CURL* handle) { curl_easy_cleanup(handle); }

HttpCall::Result HttpCall::run(CURL* handle, const std::string& url, const std::string* body,
                               const RestLimits& limits, const std::vector<std::string>& extra) {
  Result result;
  if (handle == nullptr) {
    result.error = "no HTTP client";
    return result;
  }
  // Also clears the pointers to the previous call's sink, result and body, which are gone by now.
  curl_easy_reset(handle);  // keeps the open connections
  common_options(handle, url, limits.connect_timeout_ms);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, limits.total_timeout_ms);
  // Ends the transfer early when the server announces too large a size; on_data() catches answers
  // that announce none.
  curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.max_body));
  Sink sink;
  sink.limit = limits.max_body;
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, on_data);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, on_header);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &result.etag);
  curl_slist* headers = nullptr;
  for (const std::string& h : extra) headers = curl_slist_append(headers, h.c_str());
  if (body != nullptr) headers = curl_slist_append(headers, "Content-Type: application/json");
  if (headers != nullptr) curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
  if (body != nullptr) {
    // POSTFIELDS alone would send a POST; this changes the method to PUT.
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "PUT");
    // libcurl does not copy the body, so it must stay unchanged until the transfer ends. The
    // explicit size spares it from looking for a terminating zero.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body->c_str());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
  }
  CURLcode code = curl_easy_perform(handle);
  // The list must outlive the transfer, as the handle only points to it.
  curl_slist_free_all(headers);
  // Tested first, because stopping in on_data() also makes code an error, with a less useful text.
  if (sink.too_large || code == CURLE_FILESIZE_EXCEEDED) {
    result.error = "answer larger than " + std::to_string(limits.max_body) + " bytes";
  } else if (code != CURLE_OK) {
    result.error = curl_easy_strerror(code);
  } else {
    // A 404 or 500 counts as done too; callers have to look at status.
    result.done = true;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.status);
    result.body = std::move(sink.data);
  }
  return result;
}

bool HttpCall::can_connect(const std::string& url, long timeout_ms) {
  CURL* handle = new_handle();
  if (handle == nullptr) return false;
  common_options(handle, url, timeout_ms);
  // Stops once the connection is made, TLS handshake included for https, without sending a
  // request. The new handle has no open connection to reuse, so the host is really contacted.
  curl_easy_setopt(handle, CURLOPT_CONNECT_ONLY, 1L);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeout_ms);
  bool ok = curl_easy_perform(handle) == CURLE_OK;
  curl_easy_cleanup(handle);
  return ok;
}

}  // namespace pv
