#pragma once
// Answers the pot script. Reported stake and granted wins change the pots through the writer, so
// a reply carries only values that have been committed.
#include <random>
#include <string>

#include "server/pot_bank.h"
#include "server/protocol.h"
#include "server/server_settings.h"
#include "server/writer.h"

namespace bv::server {

class PotService {
 public:
  // `bank` belongs to the writer thread from now on: only jobs touch it.
  PotService(Writer& writer, PotBank& bank, std::string secret, Message message);

  Reply handle(const Fields& fields);

 private:
  Writer& writer_;
  PotBank& bank_;
  std::string secret_;
  Message message_;
  std::mt19937_64 random_;  // used by writer jobs only
};

}  // namespace bv::server
