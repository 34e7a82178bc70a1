/*
 * Turns a refusal kind into its fixed metrics label.
 */
#include "server/refusals.h"

namespace bv::server {

const char* refusal_name(Refusal kind) {
  switch (kind) {
    case Refusal::Shed:
      return "shed";
    case Refusal::Refused:
      return "refused";
    case Refusal::HeaderTimeout:
      return "header_timeout";
    case Refusal::RequestTimeout:
      return "request_timeout";
    case Refusal::Malformed:
      return "malformed";
    case Refusal::HeaderTooLarge:
      return "header_too_large";
    case Refusal::BodyTooLarge:
      return "body_too_large";
    case Refusal::TlsHandshake:
      return "tls_handshake";
  }
  // Reached only by a value that is no enumerator; with no default case, compilers can warn when a
  // new kind lacks a label.
  return "other";
}

}  // namespace bv::server
