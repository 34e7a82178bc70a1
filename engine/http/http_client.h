#pragma once
// Form posts over HTTP(S) without threads: libcurl's multi interface, advanced by poll() once per
// frame on the main thread. Certificates are checked against the system's CA bundle (or
// set_ca_file's), only http and https are spoken, redirects are not followed, and no signal
// handlers are installed. Failures end up as the request's error text; nothing is thrown.
// Connections are kept alive and reused between posts to the same server. One origin can be
// served inside the process instead (serve_locally), with the same requests and replies. In the
// browser build (http/fetch/) the browser's fetch carries the posts instead, with the same
// rules; the page is always served by a game server, so it has no local service.
#ifdef __EMSCRIPTEN__
struct emscripten_fetch_t;
#else
#include <curl/curl.h>
#endif

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/http/form.h"
#include "engine/http/http_request.h"

namespace bv {

class HttpClient {
 public:
  // Replies larger than this are cut off with an error, so a wrong server cannot fill memory.
  static constexpr size_t kMaxReplyBytes = 4 * 1024 * 1024;

  HttpClient();
  // Ends every transfer still running; their requests complete with an error.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The process-wide client, made on first use.
  static HttpClient& get();

  // Queues a POST of `fields` to `url`; it starts at the next poll(). A request that cannot even
  // be queued comes back done, with the error set.
  std::shared_ptr<HttpRequest> post_form(const std::string& url, const FormFields& fields);
  // Advances every transfer without blocking and completes those that have ended.
  void poll();
#ifdef __EMSCRIPTEN__
  size_t in_flight() const {
    return transfers_.size();
  }
#else
  size_t in_flight() const {
    return transfers_.size() + local_calls_.size();
  }

  struct LocalReply {
    long status = 200;
    std::string body;
  };
  // Answers a post to `target` (the URL's path and query) with its encoded form.
  using LocalHandler =
      std::function<LocalReply(const std::string& target, const std::string& body)>;
  // Serves the URLs starting with `origin` inside this process: each post goes to `handler` on a
  // thread of its own and completes at a later poll(), as a network one does. An empty handler
  // ends the service; posts under way still complete.
  void serve_locally(std::string origin, LocalHandler handler);
  // Makes poll() wait for the local replies, for the headless console: its frames take no real
  // time, so a reply then comes at the same frame in every run.
  void set_wait_for_local(bool wait) {
    wait_for_local_ = wait;
  }
#endif

  // Settings for posts queued afterwards: the limit for a whole request (default 10 s), for
  // connecting (default 5 s), and a CA bundle to trust instead of the system's.
  void set_timeout(std::chrono::milliseconds timeout) {
    timeout_ = timeout;
  }
  void set_connect_timeout(std::chrono::milliseconds timeout) {
    connect_timeout_ = timeout;
  }
  void set_ca_file(std::filesystem::path file) {
    ca_file_ = std::move(file);
  }

 private:
  struct Transfer;
#ifdef __EMSCRIPTEN__
  static void fetched(emscripten_fetch_t* fetch);
  std::vector<std::unique_ptr<Transfer>> transfers_;
#else
  struct LocalCall {
    std::shared_ptr<HttpRequest> request;
    std::future<LocalReply> reply;
  };

  static size_t collect_body(char* data, size_t size, size_t count, void* transfer);
  static std::shared_ptr<HttpRequest> failed_now(std::string error);
  // Fills in a finished request: the body of a 2xx reply, else `error` or "HTTP <status>".
  static void complete(HttpRequest& request, long status, std::string body, std::string error);
  std::shared_ptr<HttpRequest> post_locally(const std::string& target, const FormFields& fields);
  void poll_local();
  void configure(CURL* easy, Transfer& transfer, const std::string& url) const;
  void finish(CURL* easy, CURLcode result);

  CURLM* multi_ = nullptr;
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers_;
#endif
  std::chrono::milliseconds timeout_{10000};
  std::chrono::milliseconds connect_timeout_{5000};
  std::filesystem::path ca_file_;
#ifndef __EMSCRIPTEN__
  std::string local_origin_;
  std::shared_ptr<const LocalHandler> local_handler_;
  std::vector<LocalCall> local_calls_;
  bool wait_for_local_ = false;
#endif
};

}  // namespace bv
