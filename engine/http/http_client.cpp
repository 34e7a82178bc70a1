/*
 * Form posts run here either as libcurl easy handles driven by one multi handle, or as std::async
 * calls when the URL starts with the locally served origin. post_form picks the route and returns
 * a shared HttpRequest; poll moves both kinds along, and complete writes the outcome into that
 * request. No member is locked, so posts, settings and polls belong on one thread; only a local
 * handler runs on another.
 */
#include "engine/http/http_client.h"

#include <curl/curl.h>

namespace bv {

// libcurl keeps raw pointers to this struct and to its error buffer (see configure), so it lives
// on the heap: moving the unique_ptr into transfers_ leaves its address unchanged.
struct HttpClient::Transfer {
  std::shared_ptr<HttpRequest> request = std::make_shared<HttpRequest>();
  std::string body;
  bool too_large = false;
  char error[CURL_ERROR_SIZE] = {};
};

namespace {

bool curl_ready() {
  // The static runs the global set-up once and remembers a failure, which leaves multi_ null in
  // every client.
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

}  // namespace

size_t HttpClient::collect_body(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  size_t bytes = size * count;
  // Checked before appending, so a body of exactly 4194304 bytes passes and one more byte ends it.
  // The flag lets finish name the cause instead of libcurl's write error.
  if (transfer.body.size() + bytes > kMaxReplyBytes) {
    transfer.too_large = true;
    return 0;  // libcurl aborts the transfer
  }
  transfer.body.append(data, bytes);
  return bytes;
}

std::shared_ptr<HttpRequest> HttpClient::failed_now(std::string error) {
  auto request = std::make_shared<HttpRequest>();
  request->error = std::move(error);
  request->done_ = true;
  return request;
}

HttpClient::HttpClient() {
  if (curl_ready()) multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Easy handles leave the multi handle before they are cleaned up, and the multi handle goes
  // last.
  for (auto& [easy, transfer] : transfers_) {
    curl_multi_remove_handle(multi_, easy);
    curl_easy_cleanup(easy);
    transfer->request->error = "cancelled: the HTTP client shut down";
    transfer->request->done_ = true;
  }
  if (multi_) curl_multi_cleanup(multi_);
}

HttpClient& HttpClient::get() {
  static HttpClient client;
  return client;
}

std::shared_ptr<HttpRequest> HttpClient::post_form(const std::string& url,
                                                   const FormFields& fields) {
  if (local_handler_ && url.starts_with(local_origin_))
    return post_locally(url.substr(local_origin_.size()), fields);
  CURL* easy = multi_ ? curl_easy_init() : nullptr;
  if (!easy) return failed_now("cannot start a transfer (libcurl failed to initialise)");
  auto transfer = std::make_unique<Transfer>();
  configure(easy, *transfer, url);
  std::string form = encode_form(fields);
  // The size must be set before COPYPOSTFIELDS, which copies that many bytes during the call; the
  // copy is needed because `form` dies on return.
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form.size()));
  curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
  if (CURLMcode code = curl_multi_add_handle(multi_, easy); code != CURLM_OK) {
    curl_easy_cleanup(easy);
    return failed_now(curl_multi_strerror(code));
  }
  // Taken before the move below empties `transfer`.
  auto request = transfer->request;
  transfers_.emplace(easy, std::move(transfer));
  return request;
}

// The options are read once per post, so later changes to the timeouts or the CA file leave queued
// posts alone.
void HttpClient::configure(CURL* easy, Transfer& transfer, const std::string& url) const {
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connect_timeout_.count()));
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!ca_file_.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, ca_file_.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect_body);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
}

void HttpClient::serve_locally(std::string origin, LocalHandler handler) {
  local_origin_ = std::move(origin);
  local_handler_ = handler ? std::make_shared<const LocalHandler>(std::move(handler)) : nullptr;
}

std::shared_ptr<HttpRequest> HttpClient::post_locally(const std::string& target,
                                                      const FormFields& fields) {
  auto request = std::make_shared<HttpRequest>();
  // The call owns the handler, so a service ended meanwhile still answers it.
  auto reply = std::async(std::launch::async,
                          [handler = local_handler_, target, body = encode_form(fields)] {
                            // An exception thrown here is stored in the future and rethrown by
                            // get() in poll_local.
                            return (*handler)(target, body);
                          });
  // The future has to be kept: destroying one from std::async would block until the handler
  // returned.
  local_calls_.push_back({request, std::move(reply)});
  return request;
}

void HttpClient::poll_local() {
  std::erase_if(local_calls_, [this](LocalCall& call) {
    // When waiting is asked for, the readiness check is skipped and get() below blocks until the
    // handler ends.
    if (!wait_for_local_ &&
        call.reply.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      return false;
    try {
      LocalReply reply = call.reply.get();
      complete(*call.request, reply.status, std::move(reply.body), "");
    } catch (const std::exception& error) {
      complete(*call.request, 0, "", error.what());
    }
    return true;
  });
}

void HttpClient::complete(HttpRequest& request, long status, std::string body, std::string error) {
  request.status = status;
  // An error wins over the status, so an oversized 200 reply keeps its status but gets no text. A
  // 302 becomes "HTTP 302", and status 0 with an empty error still fails, as "HTTP 0".
  if (!error.empty()) {
    request.error = std::move(error);
  } else if (status < 200 || status > 299) {
    request.error = "HTTP " + std::to_string(status);
  } else {
    request.text = std::move(body);
  }
  request.done_ = true;
}

void HttpClient::poll() {
  poll_local();
  // Also covers a null multi_, since transfers are added only when it exists.
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(multi_, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
    // The message is no longer valid once finish removes its handle, so both values are read out
    // as arguments first.
    if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
  }
}

void HttpClient::finish(CURL* easy, CURLcode result) {
  auto it = transfers_.find(easy);
  if (it == transfers_.end()) return;
  Transfer& transfer = *it->second;
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  std::string error;
  if (transfer.too_large) {
    error = "reply larger than " + std::to_string(kMaxReplyBytes) + " bytes";
  } else if (result != CURLE_OK) {
    // libcurl may leave the buffer empty, in which case the general text for the code is used.
    error = transfer.error[0] ? transfer.error : curl_easy_strerror(result);
  }
  complete(*transfer.request, status, std::move(transfer.body), std::move(error));
  curl_multi_remove_handle(multi_, easy);
  curl_easy_cleanup(easy);
  // Last, because it frees the Transfer whose buffers the easy handle points to.
  transfers_.erase(it);
}

}  // namespace bv
