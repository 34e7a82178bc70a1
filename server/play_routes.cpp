/*
 * Serves files from one folder and renders the standings as HTML. A request path is walked segment
 * by segment by play_file(), which yields a path only if each step exists and is of the right
 * kind; the route then reads that file and labels it by extension. The standings page is built
 * from the store anew for each request.
 */
#include "server/play_routes.h"

#include <sys/stat.h>

#include <array>
#include <string>
#include <utility>

#include "engine/log/log.h"
#include "engine/platform/files.h"

namespace bv::server {
namespace {

// The browser build is a few megabytes; nothing served here comes near this.
constexpr std::size_t kMaxServedBytes = 64 << 20;

// An empty segment is refused too, so "a//b" names nothing. Reading the bytes as unsigned lets
// UTF-8 names through: as signed values, bytes from 0x80 up would compare below 0x20.
bool safe_segment(std::string_view segment) {
  if (segment.empty() || segment.front() == '.') return false;  // "..", ".", hidden files
  for (unsigned char c : segment) {
    if (c < 0x20 || c == 0x7f || c == '\\' || c == '%') return false;
  }
  return true;
}

std::string html_escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Ranks are just row positions, so the scores must arrive best first. Names are the only free text
// on the page, and have to pass through html_escaped() before they are added.
std::string standings_page(const Pots& pots, const std::vector<ScoreRow>& scores) {
  std::string page =
      "<!doctype html>\n<html lang=\"en\">\n<head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
      "<title>Brightvault: pots and high scores</title>"
      "<style>body{font-family:sans-serif;margin:1em auto;max-width:40em;padding:0 1em}"
      "table{border-collapse:collapse;width:100%}td,th{padding:.2em .5em;text-align:left}"
      "td.n,th.n{text-align:right}tr:nth-child(even){background:#eee}</style></head>\n<body>\n"
      "<h1>Brightvault</h1>\n<p><a href=\"/play/\">Play in the browser</a></p>\n"
      "<h2>Pots</h2>\n<table>\n<tr><th>Pot</th><th class=\"n\">Value</th></tr>\n";
  for (std::size_t i = 0; i < pots.size(); ++i) {
    page += "<tr><td>Pot " + std::to_string(i + 1) + "</td><td class=\"n\">" +
            std::to_string(pots[i].value) + "</td></tr>\n";
  }
  page +=
      "</table>\n<h2>High scores</h2>\n<table>\n"
      "<tr><th class=\"n\">#</th><th>Name</th><th class=\"n\">Score</th></tr>\n";
  for (std::size_t i = 0; i < scores.size(); ++i) {
    page += "<tr><td class=\"n\">" + std::to_string(i + 1) + "</td><td>" +
            html_escaped(scores[i].name) + "</td><td class=\"n\">" +
            std::to_string(scores[i].score) + "</td></tr>\n";
  }
  if (scores.empty()) page += "<tr><td colspan=\"3\">No scores yet.</td></tr>\n";
  page += "</table>\n</body>\n</html>\n";
  return page;
}

}  // namespace

const char* mime_type(const std::filesystem::path& name) {
  static const std::array<std::pair<const char*, const char*>, 9> types{{
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".wasm", "application/wasm"},
      {".data", "application/octet-stream"},
      {".css", "text/css; charset=utf-8"},
      {".json", "application/json"},
      {".png", "image/png"},
      {".svg", "image/svg+xml"},
      {".txt", "text/plain; charset=utf-8"},
  }};
  // Only the last extension counts and case matters: "app.min.js" is a script, while "LOGO.PNG"
  // gets the fallback type.
  const std::string extension = name.extension().string();
  for (const auto& [ext, type] : types) {
    if (extension == ext) return type;
  }
  return "application/octet-stream";
}

std::optional<std::filesystem::path> play_file(const std::filesystem::path& folder,
                                               std::string_view relative) {
  std::filesystem::path path = folder;
  if (relative.empty() || relative.back() == '/') {
    // This recurses once at most, as the new name no longer ends in a slash. "docs/" becomes
    // "docs/index.html", while plain "docs" yields nothing when it is a folder, since the last
    // segment must be a regular file.
    std::string with_index(relative);
    with_index += "index.html";
    return play_file(folder, with_index);
  }
  std::size_t start = 0;
  // For "js/app.js", of size 9, the first round takes "js" (end 2), which must be a folder, and
  // the second takes "app.js" (end 9), which must be a file; start then becomes 10 and the loop
  // ends.
  while (start <= relative.size()) {
    std::size_t end = relative.find('/', start);
    if (end == std::string_view::npos) end = relative.size();
    const std::string_view segment = relative.substr(start, end - start);
    if (!safe_segment(segment)) return std::nullopt;
    path /= std::string(segment);
    // A link anywhere on the way could lead out of the folder: only real folders and files.
    struct stat info {};
    // lstat() describes a link itself instead of following it, so links fail the type test below.
    // `folder` is not tested, so it may itself be a link.
    if (::lstat(path.c_str(), &info) != 0) return std::nullopt;
    const bool last = end == relative.size();
    if (last ? !S_ISREG(info.st_mode) : !S_ISDIR(info.st_mode)) return std::nullopt;
    start = end + 1;
  }
  return path;
}

void install_play_route(Router& router, std::filesystem::path folder) {
  router.get_prefix(kPlayPrefix, [folder = std::move(folder)](const HttpRequest& request) {
    // Relies on the router passing only paths that begin with the prefix; substr() would throw on
    // a shorter one.
    const std::string_view relative =
        std::string_view(request.path).substr(std::string_view(kPlayPrefix).size());
    const auto path = play_file(folder, relative);
    if (!path) return error_reply(404, "not found");
    // The file can vanish or change after play_file() looked at it, so a failed read is an
    // ordinary case: the log gets the reason, the client the same 404 as for a missing file.
    const files::FileRead read = files::read_regular(*path, kMaxServedBytes);
    if (!read.bytes) {
      Log::warn("cannot serve " + path->string() + ": " + read.error);
      return error_reply(404, "not found");
    }
    return Reply{200, *read.bytes, mime_type(*path)};
  });
}

void install_standings_route(Router& router, ReadStore& reads) {
  // The store is held by reference and must outlive the router. Pots and scores come from two
  // separate calls.
  router.get(kStandingsPath, [&reads](const HttpRequest&) {
    return Reply{200, standings_page(reads.pots(), reads.best_scores(kStandingsRows)),
                 "text/html; charset=utf-8"};
  });
}

}  // namespace bv::server
