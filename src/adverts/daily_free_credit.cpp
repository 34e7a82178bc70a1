/*
 * Turns the clock into a day number, compares it with the last recorded day and stores the credit
 * earned. `FreeCreditInit` saves the day in the secured store and repeats it in the settings, and
 * `last_day` takes the later of the two. `set_date` shifts the clock that `Today` reads, so a new
 * date counts from the next `FreeCreditInit` on.
 */
#include "src/adverts/daily_free_credit.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/core/clock.h"
#include "engine/settings/settings_store.h"
#include "src/persist/secured_player_prefs.h"

namespace bv::game {
namespace {

using persist::SecuredPlayerPrefs;
using namespace std::chrono;

constexpr double kSecondsPerDay = 86400;

double days_since_1970(const year_month_day& ymd) {
  return static_cast<double>(sys_days{ymd}.time_since_epoch().count());
}

const double kEpoch2013 = days_since_1970(year{2013} / January / 1) * kSecondsPerDay;

std::string parse_date(std::string_view date, year_month_day& ymd) {
  int y = 0;
  unsigned m = 0, d = 0;
  const std::string text(date);
  // The widths in the pattern are upper limits, so the length and both hyphens are tested too:
  // "2024-1-15 " has ten characters and scans, but its eighth is '1'.
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2u-%2u", &y, &m, &d) != 3 ||
      text[4] != '-' || text[7] != '-')
    return "a date written YYYY-MM-DD";
  ymd = year_month_day{year{y}, month{m}, day{d}};
  // `ok` refuses days that do not exist, such as 30 February; the year limit keeps day numbers
  // from going below 0.
  if (!ymd.ok() || y < 2013) return "a date from 2013-01-01 on";
  return "";
}

// The day of the last free credit is also recorded in the engine's settings, which losing the
// saved game does not reset: a lost saved game does not earn the day's free credit again.
constexpr const char* kDayRecord = "FreeCreditDay";

int32_t last_day() {
  return std::max(SecuredPlayerPrefs::GetInt("Day", 0),
                  SettingsStore::get().get_int(kDayRecord, 0));
}

}  // namespace

int32_t FreeCreditStart::DayNumber(double utc_seconds) {
  // Noon on 2 January 2013 is 1.5 days on and gives 1.
  return static_cast<int32_t>(std::trunc((utc_seconds - kEpoch2013) / kSecondsPerDay));
}

int32_t FreeCreditStart::Today() {
  return DayNumber(Time::utc_seconds());
}

void FreeCreditStart::FreeCreditInit() {
  const int32_t day = Today();
  // With neither record `last_day` is 0 and the gap is cut to 2, so a first launch earns 400. A
  // clock set back gives a gap below 1 and earns nothing.
  const int32_t gap = std::min(day - last_day(), kMaxDays);
  if (gap >= 1) {
    // Added to what is still waiting to be paid, whereas the allowance below is replaced.
    SecuredPlayerPrefs::SetInt("FreeCredit",
                               SecuredPlayerPrefs::GetInt("FreeCredit", 0) + kCreditPerDay * gap);
    SecuredPlayerPrefs::SetInt("Day", day);
    SecuredPlayerPrefs::SetInt("FreeAdvertCredits", kNewDayAllowance);
    SecuredPlayerPrefs::Save();
    SettingsStore::get().set_int(kDayRecord, day);
  } else if (SecuredPlayerPrefs::GetInt("FirstAdvert", 0) == 0) {
    // Replaces what is left of the allowance; the stored `FirstAdvert` keeps later same-day
    // launches from filling it again.
    SecuredPlayerPrefs::SetInt("FreeAdvertCredits", kSameDayAllowance);
    SecuredPlayerPrefs::SetInt("FirstAdvert", 1);
    SecuredPlayerPrefs::Save();
  }
}

std::string FreeCreditStart::check_date(std::string_view date) {
  year_month_day ymd{};
  return date.empty() ? "" : parse_date(date, ymd);
}

std::string FreeCreditStart::set_date(std::string_view date) {
  // Cleared first, so that `now` below is the real time and repeated calls do not add their
  // offsets up.
  Time::set_utc_offset(0);
  if (date.empty()) return "";
  year_month_day ymd{};
  if (std::string error = parse_date(date, ymd); !error.empty()) return error;
  const double now = Time::utc_seconds();
  // Midnight of the wanted day plus the seconds since the last midnight: at 15:30 the clock moves
  // to 15:30 on that day.
  const double wanted = days_since_1970(ymd) * kSecondsPerDay + std::fmod(now, kSecondsPerDay);
  Time::set_utc_offset(wanted - now);
  return "";
}

}  // namespace bv::game
