#pragma once
// A secret kept in a file of its own (first line), so that it never shows on a command line or
// in the process list: make play hands the game its local server's hmac_secret this way.
#include <string>

#include "engine/config/key_spec.h"

namespace bv::app {

struct SecretRead {
  std::string secret;  // empty when there is no file name or the file is unusable
  std::string error;   // why the file is unusable; never quotes its contents
};
SecretRead read_secret_file(const std::string& path);

// The setting's check: empty, or a readable file whose first line is 32 characters or more.
config::Validator secret_file();

}  // namespace bv::app
