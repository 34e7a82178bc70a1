/*
 * Checks how a launch turns the calendar day into free credit and advert allowance. The launch
 * tests fix the date with set_date, run FreeCreditInit and read the results back from disc through
 * after_crash. The last day is kept twice, as Day in the secured store and as FreeCreditDay in the
 * settings, and the second outlives the loss of the store.
 */
#include "src/adverts/daily_free_credit.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/clock.h"
#include "src/adverts/tests/adverts_fixture.h"

namespace bv::game {
namespace {

using DailyFreeCreditTest = AdvertsFixture;

TEST_F(DailyFreeCreditTest, DaysAreCountedInUtcFromTheFirstOfJanuary2013) {
  constexpr double k2013 = 1356998400;  // 2013-01-01 00:00 UTC
  // The number changes at midnight: 86399.9 s is still day 0, and 86400 s begins day 1.
  EXPECT_EQ(FreeCreditStart::DayNumber(k2013), 0);
  EXPECT_EQ(FreeCreditStart::DayNumber(k2013 + 86399.9), 0);
  EXPECT_EQ(FreeCreditStart::DayNumber(k2013 + 86400), 1);
  ASSERT_EQ(FreeCreditStart::set_date("2027-03-01"), "");
  // 14 years of 365 days are 5110, three leap days make 5113, and the 59 days of January and
  // February give 5172.
  EXPECT_EQ(FreeCreditStart::Today(), 5172);
  ASSERT_EQ(FreeCreditStart::set_date(""), "");
  EXPECT_EQ(Time::utc_offset(), 0);
}

TEST_F(DailyFreeCreditTest, OnlyRealDatesFrom2013OnMoveTheCalendar) {
  // Refused are a day that does not exist, a date before day 0, and wrong digits, separators or
  // trailing text.
  for (const char* bad : {"2027-02-30", "27-03-01", "2012-12-31", "2027-3-01", "2027-03-01x",
                          "2027/03/01", "tomorrow"}) {
    EXPECT_NE(FreeCreditStart::set_date(bad), "") << bad;
    EXPECT_NE(FreeCreditStart::check_date(bad), "") << bad;
  }
  EXPECT_EQ(FreeCreditStart::check_date(""), "");
  EXPECT_EQ(FreeCreditStart::check_date("2028-02-29"), "");
}

// One row: the stored state before a launch, then the values wanted after it, with days relative
// to today.
struct Launch {
  const char* what;
  int32_t day_offset;  // stored "Day" relative to today; none when 0 is stored
  bool never = false;
  int32_t waiting = 0, first_advert = 0, allowance = 0;
  int32_t want_waiting, want_day_offset, want_allowance, want_first_advert;
};

TEST_F(DailyFreeCreditTest, ALaunchWorksOutTheDaysFreeCredit) {
  // Each day away gives 200, up to 400, on top of what is waiting: 150 left over and one day away
  // make 350. A new day raises the allowance to 400, the first same-day launch to 300. A stored
  // day ahead of today gives nothing and is kept.
  const Launch launches[] = {
      {"first launch ever", 0, true, 0, 0, 0, 400, 0, 400, 0},
      {"one day away", -1, false, 0, 1, 50, 200, 0, 400, 1},
      {"two days away", -2, false, 0, 1, 50, 400, 0, 400, 1},
      {"ten days away: 400, not 2000", -10, false, 0, 1, 0, 400, 0, 400, 1},
      {"credit not yet taken adds up", -1, false, 150, 1, 0, 350, 0, 400, 1},
      {"first same-day launch", 0, false, 0, 0, 50, 0, 0, 300, 1},
      {"later same-day launch", 0, false, 0, 1, 50, 0, 0, 50, 1},
      {"clock set back a day", +1, false, 0, 1, 50, 0, +1, 50, 1},
  };
  ASSERT_EQ(FreeCreditStart::set_date("2027-03-10"), "");
  const int32_t today = FreeCreditStart::Today();
  for (const Launch& l : launches) {
    // Cleared for each row, or the day recorded by the row before would count too.
    SettingsStore::get().set_int("FreeCreditDay", 0);  // the device's record: no later than "Day"
    store("Day", l.never ? 0 : today + l.day_offset);
    store("FreeCredit", l.waiting);
    store("FirstAdvert", l.first_advert);
    store("FreeAdvertCredits", l.allowance);
    FreeCreditStart::FreeCreditInit();
    EXPECT_EQ(after_crash("FreeCredit"), l.want_waiting) << l.what;
    EXPECT_EQ(after_crash("Day"), today + l.want_day_offset) << l.what;
    EXPECT_EQ(after_crash("FreeAdvertCredits"), l.want_allowance) << l.what;
    EXPECT_EQ(after_crash("FirstAdvert"), l.want_first_advert) << l.what;
  }
}

TEST_F(DailyFreeCreditTest, TwoLaunchesOnOneDayGiveFreeCreditOnce) {
  ASSERT_EQ(FreeCreditStart::set_date("2027-03-10"), "");
  store("Day", FreeCreditStart::Today() - 1);
  FreeCreditStart::FreeCreditInit();
  FreeCreditStart::FreeCreditInit();
  EXPECT_EQ(after_crash("FreeCredit"), 200);
  ASSERT_EQ(FreeCreditStart::set_date("2027-03-11"), "");
  FreeCreditStart::FreeCreditInit();
  EXPECT_EQ(after_crash("FreeCredit"), 400) << "the next day gives again";
}

TEST_F(DailyFreeCreditTest, ALostSavedGameDoesNotEarnTheDaysFreeCreditAgain) {
  ASSERT_EQ(FreeCreditStart::set_date("2027-03-10"), "");
  FreeCreditStart::FreeCreditInit();
  ASSERT_EQ(after_crash("FreeCredit"), 400);
  // Deletes the secured store's files but leaves the settings, which hold the device's own record
  // of the day.
  for (const auto& file : std::filesystem::directory_iterator(dir.path())) {
    if (file.path().filename().string().starts_with("SecuredPlayerPrefs"))
      std::filesystem::remove(file.path());
  }
  ASSERT_EQ(after_crash("FreeCredit"), 0) << "the saved game is gone";
  FreeCreditStart::FreeCreditInit();
  EXPECT_EQ(after_crash("FreeCredit"), 0);
  ASSERT_EQ(FreeCreditStart::set_date("2027-03-11"), "");
  FreeCreditStart::FreeCreditInit();
  // One day after the recorded day gives 200; with no record at all it would be the 400 of a first
  // launch.
  EXPECT_EQ(after_crash("FreeCredit"), 200) << "the next day counts from the record";
}

}  // namespace
}  // namespace bv::game
