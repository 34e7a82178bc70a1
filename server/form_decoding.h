#pragma once
// The form fields of a request: the query and an url-encoded or multipart body. A repeated or
// oversized field, or a multipart body that does not parse, refuses the whole request.
#include <cstddef>
#include <string_view>

#include "server/protocol.h"

namespace bv::server {

Checked<Fields> decode_form(std::string_view query, std::string_view content_type,
                            std::string_view body, std::size_t max_field_bytes);

}  // namespace bv::server
