/*
 * Lifts the soft descriptor limit as far as the kernel allows, keeping the current one if that
 * fails.
 */
#include "server/open_files.h"

#include <sys/resource.h>

namespace bv::server {

std::size_t raise_open_file_limit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
  if (limit.rlim_cur < limit.rlim_max) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
  }
  // An unlimited setting is reported as 1048576, a finite number to cap connections by.
  return limit.rlim_cur == RLIM_INFINITY ? static_cast<std::size_t>(1) << 20
                                         : static_cast<std::size_t>(limit.rlim_cur);
}

}  // namespace bv::server
