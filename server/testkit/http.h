#pragma once
// The one place that includes cpp-httplib, the HTTP client of the tests and the load run. The
// prebuilt library ignores build options such as CPPHTTPLIB_TCP_NODELAY, so clients turn
// TCP_NODELAY on themselves.
#include <httplib.h>
