#include "server/http_server.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <vector>

#include "server/connection_registry.h"
#include "server/http_wire.h"

namespace bv::server {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;
using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

constexpr std::size_t kReadPiece = 4096;
// A refused or finished connection reads what the client still sends for a moment before it
// closes, so the client sees the reply rather than a reset.
constexpr auto kLingerTime = std::chrono::milliseconds(500);
constexpr std::size_t kLingerBytes = 64 * 1024;
constexpr std::string_view kTooManyConnections =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain; charset=utf-8\r\n"
    "Content-Length: 26\r\nConnection: close\r\n\r\nERROR too many connections";

// What every connection of one server shares.
struct Shared {
  HttpLimits limits;
  Router router;
  ConnectionRegistry registry;
  RefusalCounts refusals;
  std::atomic<bool> stopping{false};
};

template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
  static constexpr bool kTls = std::is_same_v<Stream, TlsStream>;

 public:
  template <class... StreamArgs>
  Connection(Shared& shared, std::shared_ptr<ssl::context> tls, StreamArgs&&... stream_args)
      : shared_(shared),
        tls_(std::move(tls)),
        stream_(std::forward<StreamArgs>(stream_args)...),
        // Room for the headers, the body and a read piece beyond them; never more.
        buffer_(shared.limits.max_header_bytes + shared.limits.max_body_bytes + kReadPiece) {}

  ~Connection() {
    if (id_ != 0) shared_.registry.remove(id_);
  }

  void start() {
    beast::error_code error;
    auto remote = lowest().socket().remote_endpoint(error);
    if (error) return;
    address_ = remote.address().to_string();
    lowest().socket().set_option(tcp::no_delay(true), error);
    std::weak_ptr<Connection> weak = this->weak_from_this();
    auto executor = stream_.get_executor();
    auto admission = shared_.registry.admit(address_, [weak, executor] {
      net::post(executor, [weak] {
        if (auto self = weak.lock()) self->give_way();
      });
    });
    shared_.refusals.count(Refusal::Shed, admission.evicted.size());
    for (auto& close : admission.evicted) close();
    id_ = admission.id;
    if (id_ == 0) {
      shared_.refusals.count(Refusal::Refused);
      return refuse();
    }
    if constexpr (kTls) {
      lowest().expires_after(shared_.limits.request_timeout);
      stream_.async_handshake(ssl::stream_base::server,
                              [self = this->shared_from_this()](beast::error_code error) {
                                if (error) {
                                  self->shared_.refusals.count(Refusal::TlsHandshake);
                                  return self->close();
                                }
                                self->wait_for_request();
                              });
    } else {
      wait_for_request();
    }
  }

 private:
  beast::tcp_stream& lowest() { return beast::get_lowest_layer(stream_); }

  // Idle until the next request's first bytes; sheddable meanwhile.
  void wait_for_request() {
    if (leaving_ || shared_.stopping) return close();
    if (buffer_.size() > 0) return read_request();
    lowest().expires_after(shared_.limits.idle_timeout);
    stream_.async_read_some(
        buffer_.prepare(kReadPiece),
        [self = this->shared_from_this()](beast::error_code error, std::size_t read) {
          self->buffer_.commit(read);
          if (error) return self->close();
          self->read_request();
        });
  }

  // The whole request, however it trickles: its headers within the header timeout from its
  // first byte, all of it within the request timeout. Read here piece by piece, not by Beast's
  // read, so that every byte that arrives counts as progress (see ConnectionRegistry).
  void read_request() {
    parser_.emplace();
    apply_limits(*parser_, shared_.limits);
    parser_->eager(true);
    shared_.registry.progress(id_);
    request_started_ = std::chrono::steady_clock::now();
    headers_read_ = false;
    lowest().expires_at(request_started_ +
                        std::min(shared_.limits.header_timeout, shared_.limits.request_timeout));
    parse();
  }

  void read_some() {
    const std::size_t room = buffer_.max_size() - buffer_.size();
    if (room == 0) return on_request(http::error::buffer_overflow);
    stream_.async_read_some(
        buffer_.prepare(std::min(kReadPiece, room)),
        [self = this->shared_from_this()](beast::error_code error, std::size_t read) {
          self->buffer_.commit(read);
          if (error) return self->on_request(error);
          self->shared_.registry.progress(self->id_);
          self->parse();
        });
  }

  // Parses what has arrived; reads on while the request is not whole.
  void parse() {
    while (buffer_.size() > 0 && !parser_->is_done()) {
      beast::error_code error;
      const std::size_t used = parser_->put(buffer_.data(), error);
      buffer_.consume(used);
      if (error == http::error::need_more) break;
      if (error) return on_request(error);
      if (used == 0) break;
    }
    if (!headers_read_ && parser_->is_header_done()) {
      headers_read_ = true;
      lowest().expires_at(request_started_ + shared_.limits.request_timeout);
    }
    if (parser_->is_done()) return on_request({});
    read_some();
  }

  void on_request(beast::error_code error) {
    if (error) {
      if (error == beast::error::timeout) {
        shared_.refusals.count(headers_read_ ? Refusal::RequestTimeout : Refusal::HeaderTimeout);
      }
      // A request that is not HTTP, or too large, is answered; a connection that ended, timed
      // out or was closed is not.
      bool malformed =
          error.category() == http::make_error_code(http::error::body_limit).category() &&
          error != http::error::end_of_stream && error != http::error::partial_message;
      if (!malformed) return close();
      Reply refusal = refusal_of(error);
      shared_.refusals.count(refusal.status == 413   ? Refusal::BodyTooLarge
                             : refusal.status == 431 ? Refusal::HeaderTooLarge
                                                     : Refusal::Malformed);
      return reply(refusal, false);
    }
    shared_.registry.set_handling(id_, true);
    bool keep_alive = parser_->get().keep_alive() && !leaving_;
    HttpRequest request = to_request(*parser_, address_);
    parser_.reset();
    reply(shared_.router.dispatch(request), keep_alive);
  }

  void reply(const Reply& reply, bool keep_alive) {
    response_.emplace(static_cast<http::status>(reply.status), 11);
    response_->set(http::field::content_type, reply.content_type);
    response_->keep_alive(keep_alive);
    response_->body() = reply.body;
    response_->prepare_payload();
    writing_ = true;
    lowest().expires_after(shared_.limits.request_timeout);
    http::async_write(
        stream_, *response_,
        [self = this->shared_from_this(), keep_alive](beast::error_code error, std::size_t) {
          self->writing_ = false;
          self->response_.reset();
          self->shared_.registry.set_handling(self->id_, false);
          if (error) return self->close();
          if (!keep_alive || self->shared_.stopping) return self->finish();
          self->wait_for_request();
        });
  }

  // Every open connection is being handled: a plain client is told so, a TLS one (no handshake
  // yet) just closed.
  void refuse() {
    if constexpr (kTls) {
      close();
    } else {
      lowest().expires_after(kLingerTime);
      net::async_write(stream_, net::buffer(kTooManyConnections.data(), kTooManyConnections.size()),
                       [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                         if (error) return self->close();
                         self->finish();
                       });
    }
  }

  // Ends a connection after its last reply.
  void finish() {
    if constexpr (kTls) {
      lowest().expires_after(kLingerTime);
      stream_.async_shutdown(
          [self = this->shared_from_this()](beast::error_code) { self->close(); });
    } else {
      beast::error_code ignored;
      lowest().socket().shutdown(tcp::socket::shutdown_send, ignored);
      lowest().expires_after(kLingerTime);
      linger();
    }
  }

  void linger() {
    buffer_.clear();
    stream_.async_read_some(
        buffer_.prepare(kReadPiece),
        [self = this->shared_from_this()](beast::error_code error, std::size_t read) {
          self->lingered_ += read;
          if (error || self->lingered_ > kLingerBytes) return self->close();
          self->linger();
        });
  }

  // Asked by the registry, when a new connection takes this one's place (never while its
  // request is handled) or the server stops: closes at once, unless a reply is being written,
  // which goes out first.
  void give_way() {
    leaving_ = true;
    if (!writing_) close();
  }

  void close() {
    beast::error_code ignored;
    lowest().socket().close(ignored);
  }

  Shared& shared_;
  std::shared_ptr<ssl::context> tls_;  // what stream_ was made with, kept while it lives
  Stream stream_;
  beast::flat_buffer buffer_;
  std::optional<RequestParser> parser_;
  std::optional<http::response<http::string_body>> response_;
  std::string address_;
  std::uint64_t id_ = 0;
  std::chrono::steady_clock::time_point request_started_;
  bool headers_read_ = false;
  bool writing_ = false;
  bool leaving_ = false;
  std::size_t lingered_ = 0;
};

// Loads one PEM file into the TLS context; throws naming the setting, the file and the reason.
template <class Load>
void load_tls_file(const char* key, const std::string& file, Load load) {
  if (::access(file.c_str(), R_OK) != 0) {
    throw std::runtime_error(std::string(key) + ": cannot read " + file + " (" +
                             std::strerror(errno) + ")");
  }
  beast::error_code error;
  load(error);
  if (error) {
    throw std::runtime_error(std::string(key) + ": " + file + " is not a usable PEM file (" +
                             error.message() + ")");
  }
}

std::shared_ptr<ssl::context> tls_context_of(const TlsFiles& tls) {
  auto context = std::make_shared<ssl::context>(ssl::context::tls_server);
  context->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                       ssl::context::no_sslv3 | ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1 |
                       ssl::context::single_dh_use);
  load_tls_file("tls_cert", tls.cert, [&](beast::error_code& error) {
    context->use_certificate_chain_file(tls.cert, error);
  });
  load_tls_file("tls_key", tls.key, [&](beast::error_code& error) {
    context->use_private_key_file(tls.key, ssl::context::pem, error);
  });
  if (SSL_CTX_check_private_key(context->native_handle()) != 1) {
    throw std::runtime_error("tls_key: " + tls.key + " is not the key of the certificate in " +
                             tls.cert);
  }
  return context;
}

}  // namespace

// One event loop per thread, each with its own connections: a connection is served on one
// thread only (no locks between its steps), and a request being handled delays only the
// connections of its own loop. Connections are accepted on a loop of their own, so a handler
// that waits never delays an accept.
struct HttpServer::Impl {
  Impl(HttpLimits limits, Router router, int threads)
      : shared{limits,
               std::move(router),
               ConnectionRegistry(limits.max_connections, limits.max_connections_per_address),
               {}} {
    for (int i = 0; i < std::max(threads, 1); ++i) {
      loops.push_back(std::make_unique<net::io_context>(1));
      keep_running.push_back(net::make_work_guard(*loops.back()));
    }
    acceptor.emplace(accept_loop);
    retry.emplace(accept_loop);
  }

  void accept() {
    auto& loop = *loops[next_loop++ % loops.size()];
    acceptor->async_accept(loop, [this](beast::error_code error, tcp::socket socket) {
      if (error == net::error::operation_aborted || !acceptor->is_open()) return;
      if (error) {
        // Out of descriptors, say: try again shortly rather than spin.
        retry->expires_after(std::chrono::milliseconds(20));
        retry->async_wait([this](beast::error_code) { accept(); });
        return;
      }
      // Started on its own loop, where all its steps run.
      auto executor = socket.get_executor();
      if (auto context = tls_context()) {
        // The connection keeps the context it started with, however often SIGHUP replaces it.
        auto connection =
            std::make_shared<Connection<TlsStream>>(shared, context, std::move(socket), *context);
        net::post(executor, [connection] { connection->start(); });
      } else {
        auto connection =
            std::make_shared<Connection<PlainStream>>(shared, nullptr, std::move(socket));
        net::post(executor, [connection] { connection->start(); });
      }
      accept();
    });
  }

  net::io_context accept_loop{1};
  std::vector<std::unique_ptr<net::io_context>> loops;
  std::vector<net::executor_work_guard<net::io_context::executor_type>> keep_running;
  std::size_t next_loop = 0;
  std::shared_ptr<ssl::context> tls_context() {
    std::lock_guard lock(tls_mutex);
    return tls;
  }

  Shared shared;
  std::mutex tls_mutex;
  std::shared_ptr<ssl::context> tls;  // none for plain HTTP
  std::optional<tcp::acceptor> acceptor;
  std::optional<net::steady_timer> retry;
};

HttpServer::HttpServer(HttpLimits limits, Router router, const TlsFiles* tls, int threads)
    : impl_(std::make_unique<Impl>(limits, std::move(router), threads)) {
  if (tls) impl_->tls = tls_context_of(*tls);
}

std::string HttpServer::reload_tls(const TlsFiles& tls) {
  if (!impl_->tls_context()) return "";
  try {
    auto context = tls_context_of(tls);
    std::lock_guard lock(impl_->tls_mutex);
    impl_->tls = std::move(context);
    return "";
  } catch (const std::runtime_error& error) {
    return error.what();
  }
}

const RefusalCounts& HttpServer::refusals() const {
  return impl_->shared.refusals;
}

HttpServer::~HttpServer() = default;
HttpServer::HttpServer(HttpServer&&) noexcept = default;

int HttpServer::bind(const std::string& address, int port) {
  beast::error_code error;
  auto ip = net::ip::make_address(address, error);
  if (error) return -1;
  tcp::endpoint endpoint(ip, static_cast<unsigned short>(port));
  auto& acceptor = *impl_->acceptor;
  acceptor.open(endpoint.protocol(), error);
  if (!error) acceptor.set_option(net::socket_base::reuse_address(true), error);
  if (!error) acceptor.bind(endpoint, error);
  if (!error) acceptor.listen(net::socket_base::max_listen_connections, error);
  if (error) return -1;
  return acceptor.local_endpoint().port();
}

void HttpServer::run() {
  impl_->accept();
  std::vector<std::thread> threads;
  for (auto& loop : impl_->loops) threads.emplace_back([loop = loop.get()] { loop->run(); });
  impl_->accept_loop.run();
  for (auto& thread : threads) thread.join();
}

void HttpServer::stop() {
  impl_->shared.stopping = true;
  net::post(impl_->accept_loop, [this] {
    beast::error_code ignored;
    impl_->acceptor->close(ignored);
    impl_->retry->cancel();
  });
  for (auto& close : impl_->shared.registry.close_all()) close();
  // Each loop ends once its connections have.
  for (auto& guard : impl_->keep_running) guard.reset();
}

}  // namespace bv::server
