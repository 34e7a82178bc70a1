#pragma once
// Opening links in the desktop's browser or mail program, for the window front end.
#include <string>

namespace bv {

// Opens an http, https or mailto URL with xdg-open in the background; the URL is passed as one
// argument, never through a shell. Other schemes (file:, bare paths, anything xdg-open could
// run or read as an option) are refused. Returns an empty string once started, else the reason.
std::string open_in_browser(const std::string& url);

}  // namespace bv
