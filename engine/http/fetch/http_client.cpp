// The browser build's HttpClient: each post is a fetch of the page's browser (Emscripten's fetch
// API). The browser calls back between frames; poll() hands the finished ones to their requests,
// so a request still completes on the main thread in poll(), as with libcurl. The browser's own
// rules hold for the rest (certificates, connection reuse; no redirects are followed).
#include "engine/http/http_client.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

namespace bv {

struct HttpClient::Transfer {
  std::shared_ptr<HttpRequest> request = std::make_shared<HttpRequest>();
  std::string form;  // the body, kept until the browser has sent it
  emscripten_fetch_t* fetch = nullptr;
  bool ended = false;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
  for (auto& transfer : transfers_) {
    if (transfer->fetch) emscripten_fetch_close(transfer->fetch);
    transfer->request->error = "cancelled: the HTTP client shut down";
    transfer->request->done_ = true;
  }
}

HttpClient& HttpClient::get() {
  static HttpClient client;
  return client;
}

void HttpClient::fetched(emscripten_fetch_t* fetch) {
  static_cast<Transfer*>(fetch->userData)->ended = true;
}

std::shared_ptr<HttpRequest> HttpClient::post_form(const std::string& url,
                                                   const FormFields& fields) {
  auto transfer = std::make_unique<Transfer>();
  transfer->form = encode_form(fields);
  static const char* const kHeaders[] = {"Content-Type", "application/x-www-form-urlencoded",
                                         nullptr};
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "POST");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.requestHeaders = kHeaders;
  attr.requestData = transfer->form.data();
  attr.requestDataSize = transfer->form.size();
  attr.timeoutMSecs = static_cast<unsigned long>(timeout_.count());
  attr.userData = transfer.get();
  attr.onsuccess = fetched;
  attr.onerror = fetched;
  transfer->fetch = emscripten_fetch(&attr, url.c_str());
  auto request = transfer->request;
  if (!transfer->fetch) {
    request->error = "the browser refused the request";
    request->done_ = true;
    return request;
  }
  transfers_.push_back(std::move(transfer));
  return request;
}

void HttpClient::poll() {
  auto finish = [](std::unique_ptr<Transfer>& transfer) {
    if (!transfer->ended) return false;
    emscripten_fetch_t* fetch = transfer->fetch;
    HttpRequest& request = *transfer->request;
    request.status = fetch->status;
    if (fetch->numBytes > kMaxReplyBytes) {
      request.error = "reply larger than " + std::to_string(kMaxReplyBytes) + " bytes";
    } else if (request.status == 0) {
      request.error = "no reply from the server";
    } else if (request.status < 200 || request.status > 299) {
      request.error = "HTTP " + std::to_string(request.status);
    } else {
      request.text.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    }
    request.done_ = true;
    emscripten_fetch_close(fetch);
    return true;
  };
  transfers_.erase(std::remove_if(transfers_.begin(), transfers_.end(), finish), transfers_.end());
}

}  // namespace bv
