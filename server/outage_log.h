#pragma once
// While the database is out of reach every request and every batch fails the same way; the log
// says so at most once a second, with how many failures it did not name since.
#include "server/db_error.h"

namespace bv::server {

void log_unavailable(const DatabaseError& error);

}  // namespace bv::server
