#pragma once
// The one place that includes cpp-httplib. The prebuilt library ignores build options such as
// CPPHTTPLIB_TCP_NODELAY, so servers and clients turn TCP_NODELAY on themselves.
#include <httplib.h>
