#pragma once
// Answers the score scripts: stores new scores through the writer, checks a device's last score
// for "VALIDATE", and reads the table.
#include <string>

#include "server/post_check.h"
#include "server/protocol.h"
#include "server/storage.h"
#include "server/writer.h"

namespace bv::server {

class ScoreService {
 public:
  ScoreService(Writer& writer, ReadStore& reads, PostCheck check);

  // "done" once a new score is stored; "valid" when the server's latest score from the device is
  // one below the posted score (the game posts its last saved score + 1), else "notvalid".
  Reply post(const Fields& fields);
  Reply table(const Fields& fields);

 private:
  Writer& writer_;
  ReadStore& reads_;
  PostCheck check_;
};

}  // namespace bv::server
