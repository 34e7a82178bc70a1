#pragma once
// Requests as they come off the wire: the one place (with http_server.cpp) that uses Boost.Beast.
// A connection and parse_request read a request the same way, under the same limits.
#include <boost/beast/http.hpp>
#include <string_view>

#include "server/http_message.h"
#include "server/protocol.h"

namespace bv::server {

using RequestParser = boost::beast::http::request_parser<boost::beast::http::string_body>;

// A fresh parser's header and body limits; the body limit holds for chunked bodies too.
void apply_limits(RequestParser& parser, const HttpLimits& limits);
HttpRequest to_request(RequestParser& parser, std::string remote_address);
// The reply to a request that could not be read: 413 for a body over the limit, 431 for headers
// over theirs, 400 for anything else that is not HTTP.
Reply refusal_of(const boost::beast::error_code& error);

// One whole request from its bytes, or the reply that refuses it.
Checked<HttpRequest> parse_request(std::string_view wire, const HttpLimits& limits);

}  // namespace bv::server
