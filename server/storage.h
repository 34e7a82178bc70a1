#pragma once
// The server's SQLite file: pots, the history of pot wins and the scores. `WriteStore` is the
// single connection that changes anything (used by the writer thread only); `ReadStore` answers
// queries on connections of its own, which see only committed transactions.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/pot_bank.h"
#include "server/sqlite.h"

namespace bv::server {

constexpr int kSchemaVersion = 1;

struct ScoreEntry {
  std::string name;
  std::int64_t score = 0;
  std::int64_t score2 = 0;
  std::string device;
};

class WriteStore {
 public:
  // Creates the file and its schema on first use; refuses a schema newer than this server's.
  explicit WriteStore(const std::filesystem::path& path);

  // The stored pots; rows missing on first start are created at their seeds. The seeds are
  // taken from the settings on every start and apply from the next reset.
  std::array<Pot, kPotCount> load_pots(const std::array<std::int64_t, kPotCount>& seeds);
  std::array<Pot, kPotCount> load_pots();

  void begin();
  void commit();
  void rollback();  // never throws

  void save_pot(int index, const Pot& pot);
  void record_win(int pot, std::int64_t value, const std::string& name);
  void add_score(const ScoreEntry& entry);

 private:
  Connection db_;
  Statement begin_;
  Statement commit_;
  Statement save_pot_;
  Statement record_win_;
  Statement add_score_;
};

class ReadStore {
 public:
  struct Row {
    std::string name;
    std::int64_t score;
    std::int64_t score2;
  };

  explicit ReadStore(std::filesystem::path path);
  ~ReadStore();

  // Best first; among equal scores the newest first.
  std::vector<Row> best_scores(int limit);
  std::optional<std::int64_t> last_score_of(const std::string& device);

 private:
  struct Reader;
  class Lease;
  std::unique_ptr<Reader> acquire();
  void release(std::unique_ptr<Reader> reader);

  std::filesystem::path path_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Reader>> idle_;
};

}  // namespace bv::server
