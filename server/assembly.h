#pragma once
// The pieces a running server is built from, shared by brightvault-server (server_app.h) and the
// game's in-process server (local_server.h), so both are made the same way.
#include <cstdint>

#include "server/post_check.h"
#include "server/replay_guard.h"
#include "server/server_settings.h"
#include "server/storage.h"

namespace bv::server {

std::int64_t unix_now();

// The database of `options.db`, its pots created at their seeds on first use.
Database prepared_database(const ServerOptions& options);

// Questions are earned per device, which only the hmac protocol knows for sure; under md5 anyone
// can sign for any NAME, and the original game reports no stake with its questions.
PotAskRules earned_asks(const ServerOptions& options);

// The check of one script's posts: under hmac each post signed with the key of the device it
// names (over `path`), else `md5_check`.
PostCheck check_for(const ServerOptions& options, const char* path, ReplayGuard& replays,
                    PostCheck md5_check);

}  // namespace bv::server
