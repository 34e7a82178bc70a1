#pragma once
// The one place that includes cpp-httplib, with the build options our use of it depends on.
// Nagle's algorithm would hold every keep-alive reply back by about 40 ms.
#define CPPHTTPLIB_TCP_NODELAY true
#include <httplib.h>
