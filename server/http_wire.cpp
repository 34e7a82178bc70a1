/*
 * Turns Beast's parser into the server's own request and its errors into replies. Limits are set
 * on a parser before it gets any bytes, and to_request runs once the message is complete.
 */
#include "server/http_wire.h"

namespace bv::server {

namespace http = boost::beast::http;

void apply_limits(RequestParser& parser, const HttpLimits& limits) {
  parser.header_limit(static_cast<std::uint32_t>(limits.max_header_bytes));
  parser.body_limit(limits.max_body_bytes);
}

// Moves the body out of the parser, which should not be read for it afterwards. "/a?b?c" gives the
// path "/a" and the query "b?c"; without a '?' the query stays empty.
HttpRequest to_request(RequestParser& parser, std::string remote_address) {
  auto& message = parser.get();
  HttpRequest request;
  request.method = std::string(message.method_string());
  std::string_view target(message.target().data(), message.target().size());
  std::size_t question = target.find('?');
  request.path = std::string(target.substr(0, question));
  if (question != std::string_view::npos) request.query = std::string(target.substr(question + 1));
  request.content_type = std::string(message[http::field::content_type]);
  request.body = std::move(message.body());
  request.remote_address = std::move(remote_address);
  return request;
}

Reply refusal_of(const boost::beast::error_code& error) {
  if (error == http::error::body_limit) return error_reply(413, "body too large");
  if (error == http::error::header_limit) return error_reply(431, "headers too large");
  return error_reply(400, "bad request");
}

Checked<HttpRequest> parse_request(std::string_view wire, const HttpLimits& limits) {
  RequestParser parser;
  apply_limits(parser, limits);
  // Lets one put go on from the headers into the body.
  parser.eager(true);
  boost::beast::error_code error;
  // Beast takes the headers and the body in separate steps; what a step leaves is offered again.
  std::size_t used = 0;
  while (!error && !parser.is_done() && used < wire.size()) {
    std::size_t step =
        parser.put(boost::asio::buffer(wire.data() + used, wire.size() - used), error);
    // No progress means the rest can't be used, and offering it again would loop forever.
    if (step == 0) break;
    used += step;
  }
  // Bytes that run out early, empty input included, end as a partial message, which refusal_of
  // answers with 400.
  if (error == http::error::need_more || (!error && !parser.is_done())) {
    error = http::error::partial_message;
  }
  if (error) return {{}, refusal_of(error)};
  return {to_request(parser, {}), {}};
}

}  // namespace bv::server
