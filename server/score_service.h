#pragma once
// Answers the score scripts: stores new scores through the writer, checks a device's last score
// for "VALIDATE", and reads the table.
#include <string>

#include "server/protocol.h"
#include "server/storage.h"
#include "server/writer.h"

namespace bv::server {

class ScoreService {
 public:
  ScoreService(Writer& writer, ReadStore& reads, std::string secret);

  // "done" once a new score is stored; "valid" when the server's latest score from the device is
  // one below the posted score (the game posts its last saved score + 1), else "notvalid".
  Reply post(const Fields& fields);
  Reply table(const Fields& fields);

 private:
  Writer& writer_;
  ReadStore& reads_;
  std::string secret_;
};

}  // namespace bv::server
