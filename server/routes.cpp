/*
 * Puts every script behind one wrapper that applies the address limit, decodes the form and calls
 * the script's handler with the fields. The handlers are plain functions without captures, so they
 * reach the services through the argument the wrapper passes them.
 */
#include "server/routes.h"

#include "server/form_decoding.h"
#include "server/outage_log.h"

namespace bv::server {
namespace {

using Handler = Reply (*)(const Services&, const Fields&, const HttpRequest&);

void route(Router& router, const char* path, Services services, Handler handler) {
  // The copy of `services` still refers to the same objects, which must outlive the router.
  router.post(path, [services, handler](const HttpRequest& request) {
    // Checked before decoding, so a request over the limit costs no form parsing.
    if (!services.limiter.allow(request.remote_address)) {
      return error_reply(429, "too many requests");
    }
    auto form =
        decode_form(request.query, request.content_type, request.body, services.max_field_bytes);
    if (!form.value) return form.error;
    try {
      return handler(services, *form.value, request);
    } catch (const DatabaseError& error) {
      // Only an unavailable database gives 503; other database errors go on to the router, which
      // answers 500.
      if (!error.unavailable()) throw;
      log_unavailable(error);
      return error_reply(503, "database unavailable");
    }
  });
}

}  // namespace

void install_routes(Router& router, Services services) {
  route(router, kPotPath, services,
        [](const Services& s, const Fields& fields, const HttpRequest&) {
          return s.pots.handle(fields);
        });
  route(router, kPostScorePath, services,
        [](const Services& s, const Fields& fields, const HttpRequest&) {
          return s.scores.post(fields);
        });
  route(router, kTablePath, services,
        [](const Services& s, const Fields& fields, const HttpRequest&) {
          return s.scores.table(fields);
        });
  // Under other protocols the registration path gets no route here.
  if (services.protocol != Protocol::Hmac) return;
  route(router, kRegisterPath, services,
        [](const Services& s, const Fields& fields, const HttpRequest& request) {
          return s.registration.handle(fields, request.remote_address);
        });
}

}  // namespace bv::server
