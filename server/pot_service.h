#pragma once
// Answers the pot script. Reported stake and granted wins change the pots through the writer, so
// a reply carries only values that have been committed.
#include <random>
#include <string>

#include "server/protocol.h"
#include "server/server_settings.h"
#include "server/writer.h"

namespace bv::server {

class PotService {
 public:
  PotService(Writer& writer, std::string secret, Message message);

  Reply handle(const Fields& fields);

 private:
  Writer& writer_;
  std::string secret_;
  Message message_;
  std::mt19937_64 random_;  // used by writer jobs only
};

}  // namespace bv::server
