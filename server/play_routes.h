#pragma once
// The browser game and the plain standings page. GET /play/… serves the regular files of one
// folder (the browser build) with their MIME types; a name that steps out of the folder, names
// a hidden file or reaches anything but a regular file is 404. GET /standings is an HTML page,
// readable without script, of the global high-score table and the pots' values now.
#include <filesystem>

#include "server/router.h"
#include "server/storage.h"

namespace bv::server {

inline constexpr const char* kPlayPrefix = "/play/";
inline constexpr const char* kStandingsPath = "/standings";
inline constexpr int kStandingsRows = 100;

// The MIME type for a file name (by its extension); application/octet-stream when unknown.
const char* mime_type(const std::filesystem::path& name);
// The file under `folder` that a request path below kPlayPrefix names ("" is index.html), or
// nothing when the name is unsafe or no regular file is there.
std::optional<std::filesystem::path> play_file(const std::filesystem::path& folder,
                                               std::string_view relative);

void install_play_route(Router& router, std::filesystem::path folder);
void install_standings_route(Router& router, ReadStore& reads);

}  // namespace bv::server
