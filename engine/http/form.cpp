/*
 * Joins the pairs into a form body in list order, keeping repeated names; an empty list gives an
 * empty body.
 */
#include "engine/http/form.h"

#include "engine/text/text_encoding.h"

namespace bv {

std::string encode_form(const FormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // Even a pair of empty strings adds '=', so the body is empty only before the first pair.
    if (!body.empty()) body += '&';
    body += text::percent_encode(name) + '=' + text::percent_encode(value);
  }
  return body;
}

}  // namespace bv
