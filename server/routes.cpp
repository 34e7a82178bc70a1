#include "server/routes.h"

namespace bv::server {
namespace {

void send(httplib::Response& response, const Reply& reply) {
  response.status = reply.status;
  response.set_content(reply.body, "text/plain; charset=utf-8");
}

using Handler = Reply (*)(const Services&, const Fields&);

void route(httplib::Server& server, const char* path, Services services, Handler handler) {
  server.Post(path,
              [services, handler](const httplib::Request& request, httplib::Response& response) {
                // Checked here rather than before routing, so the body has been read and the
                // connection stays in step for the next request.
                if (!services.limiter.allow(request.remote_addr)) {
                  return send(response, error_reply(429, "too many requests"));
                }
                auto form = read_form(request, services.max_field_bytes);
                send(response, form.value ? handler(services, *form.value) : form.error);
              });
}

}  // namespace

Checked<Fields> read_form(const httplib::Request& request, std::size_t max_field_bytes) {
  Fields fields;
  auto add = [&](const std::string& name, const std::string& value) -> std::optional<Reply> {
    if (name.size() > max_field_bytes || value.size() > max_field_bytes) {
      return error_reply(413, "field too large");
    }
    if (!fields.emplace(name, value).second) return error_reply(400, "repeated field " + name);
    return std::nullopt;
  };
  for (const auto& [name, value] : request.params) {
    if (auto refused = add(name, value)) return {{}, *refused};
  }
  for (const auto& [name, part] : request.files) {
    if (auto refused = add(name, part.content)) return {{}, *refused};
  }
  return {std::move(fields), {}};
}

void install_routes(httplib::Server& server, Services services) {
  route(server, kPotPath, services,
        [](const Services& s, const Fields& fields) { return s.pots.handle(fields); });
  route(server, kPostScorePath, services,
        [](const Services& s, const Fields& fields) { return s.scores.post(fields); });
  route(server, kTablePath, services,
        [](const Services& s, const Fields& fields) { return s.scores.table(fields); });

  server.set_exception_handler(
      [](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        send(response, error_reply(500, "server error"));
      });
}

}  // namespace bv::server
