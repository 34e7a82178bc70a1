#pragma once
// Form posts over HTTP(S) without threads: libcurl's multi interface, advanced by poll() once per
// frame on the main thread. Certificates are checked against the system's CA bundle (or
// set_ca_file's), only http and https are spoken, redirects are not followed, and no signal
// handlers are installed. Failures end up as the request's error text; nothing is thrown.
// Connections are kept alive and reused between posts to the same server. In the browser build
// (http/fetch/) the browser's fetch carries the posts instead, with the same interface and rules.
#ifndef __EMSCRIPTEN__
#include <curl/curl.h>
#endif

#include <chrono>
#include <filesystem>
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
  size_t in_flight() const { return transfers_.size(); }

  // Settings for posts queued afterwards: the limit for a whole request (default 10 s), for
  // connecting (default 5 s), and a CA bundle to trust instead of the system's.
  void set_timeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
  void set_connect_timeout(std::chrono::milliseconds timeout) { connect_timeout_ = timeout; }
  void set_ca_file(std::filesystem::path file) { ca_file_ = std::move(file); }

 private:
  struct Transfer;

#ifdef __EMSCRIPTEN__
  static void fetched(struct emscripten_fetch_t* fetch);
  std::vector<std::unique_ptr<Transfer>> transfers_;
#else
  static size_t collect_body(char* data, size_t size, size_t count, void* transfer);
  static std::shared_ptr<HttpRequest> failed_now(std::string error);
  void configure(CURL* easy, Transfer& transfer, const std::string& url) const;
  void finish(CURL* easy, CURLcode result);

  CURLM* multi_ = nullptr;
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers_;
#endif
  std::chrono::milliseconds timeout_{10000};
  std::chrono::milliseconds connect_timeout_{5000};
  std::filesystem::path ca_file_;
};

}  // namespace bv
