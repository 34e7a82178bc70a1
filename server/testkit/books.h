#pragma once
// The audit after a load: every acknowledged score is stored, and each pot holds exactly its
// seed plus the shares of the stake it was given, less what its recorded wins took out beyond
// the seed they put back. Fractions of a unit are counted too, so nothing may be lost to rounding.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "server/storage.h"

namespace bv::server::testkit {

struct Acknowledged {
  std::vector<std::int64_t> scores;
  std::int64_t stake = 0;
  // Stake of posts that failed with an error, which may still have committed (a connection
  // lost during the commit leaves that unknown).
  std::int64_t stake_in_doubt = 0;
};

struct PotTerms {
  std::array<std::int64_t, kPotCount> seeds{};
  std::int64_t share_millionths = 0;
};

struct Books {
  bool balanced = false;
  std::string report;  // one line per finding
};

Books check_books(ReadStore& stored, const PotTerms& terms, const Acknowledged& acknowledged);

}  // namespace bv::server::testkit
