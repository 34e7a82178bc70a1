#pragma once
// The server's HTTP(S) listener, event-driven: a connection holds a thread only while its
// request is handled, never while it trickles in or idles, so slow or idle clients cannot keep
// others out. Every request must arrive whole within the request timeout, bodies are cut at
// their limit while read, and connections are capped in total and per address.
#include <memory>
#include <string>

#include "server/http_message.h"
#include "server/refusals.h"
#include "server/router.h"

namespace bv::server {

struct TlsFiles {
  std::string cert;  // PEM certificate chain
  std::string key;   // PEM private key
};

class HttpServer {
 public:
  // Throws std::runtime_error naming the setting, the file and the reason when a TLS file
  // cannot be used. No TLS when `tls` is null.
  // Requests are handled on `threads` threads.
  HttpServer(HttpLimits limits, Router router, const TlsFiles* tls, int threads);
  ~HttpServer();
  HttpServer(HttpServer&&) noexcept;

  // Binds and listens; returns the port (the chosen one for port 0), or -1.
  int bind(const std::string& address, int port);
  // Serves until stop() is called from another thread.
  void run();
  // Stops accepting and closes every connection; a request being handled still gets its reply.
  void stop();
  // Loads the TLS files again for the connections from now on (after a certificate's renewal);
  // on an error, which it returns, the files in use stay. Nothing for plain HTTP.
  std::string reload_tls(const TlsFiles& tls);
  // What the HTTP layer refused or cut off so far.
  const RefusalCounts& refusals() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace bv::server
