#include "engine/http/form.h"

#include <curl/curl.h>

namespace bv {
namespace {

std::string escaped(const std::string& text) {
  // Since libcurl 7.82 the handle argument is unused, so no transfer is needed to escape.
  char* out = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  std::string result = out ? out : "";
  curl_free(out);
  return result;
}

}  // namespace

std::string encode_form(const FormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += escaped(name) + '=' + escaped(value);
  }
  return body;
}

}  // namespace bv
