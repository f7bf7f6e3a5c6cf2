#pragma once
// Debian's cpp-httplib is a compiled library, so these tests need test_online linked with it;
// the build says so by defining PARVELLO_HAVE_HTTPLIB.
#ifdef PARVELLO_HAVE_HTTPLIB
// The library was built with these; the header must agree.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif
#include <httplib.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pv::test {

// An HTTP server on 127.0.0.1 at a port the system picks, answering every GET and PUT with
// the given handler and remembering the raw target of each request.
class TestHttpServer {
public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  explicit TestHttpServer(Handler handler) : handler_(std::move(handler)) {
    auto serve = [this](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard lock(mutex_);
        targets_.push_back(req.method + " " + req.target);
      }
      handler_(req, res);
    };
    server_.Get(".*", serve);
    server_.Put(".*", serve);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only ends a server that is already running.
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~TestHttpServer() {
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
  }

  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<std::string> targets() {
    std::lock_guard lock(mutex_);
    return targets_;
  }

private:
  Handler handler_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> targets_;
};

}  // namespace pv::test

#endif  // PARVELLO_HAVE_HTTPLIB
