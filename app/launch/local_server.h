#pragma once
// The machine's own pots and global table when no server_url is set: the game server's pot bank
// and score table run in this process on an SQLite file in the data folder, and the game's posts
// reach them through HttpClient::serve_locally, so the pots and the high scores work as with a
// shared server. Their posts are signed with a secret made at the first start and kept beside the
// database, as brightvault-server keeps its own.
#include <vector>

#include "engine/config/key_spec.h"
#include "engine/config/settings.h"

namespace bv::app {

std::vector<config::Spec> local_server_specs();

// Starts the local server unless the settings name a server; when its database cannot be used,
// says why and leaves the pots offline.
void start_local_server(const config::Settings& settings);
// Ends it once the posts under way are answered.
void stop_local_server();

}  // namespace bv::app
