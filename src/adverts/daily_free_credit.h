#pragma once
// The daily free credit. Once per launch, after the start-up object has keyed the secured store,
// FreeCreditInit works out what a return on a later calendar day earns: 200 credits a day away,
// at most 400, waiting in "FreeCredit" until the game scene pays it; and the shop wheel's
// allowance "FreeAdvertCredits" (400 on a new day, 300 once on the first same-day launch).
// The day of the last free credit is recorded in the settings too, so a lost saved game does not
// earn it again. Days are counted in UTC from 1 January 2013 on the engine's calendar clock
// (Time::utc_seconds), which a tester moves with set_date.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace bv::game {

class FreeCreditStart : public Component {
 public:
  static constexpr int32_t kCreditPerDay = 200;
  static constexpr int32_t kMaxDays = 2;
  static constexpr int32_t kNewDayAllowance = 400;
  static constexpr int32_t kSameDayAllowance = 300;

  // Whole days from 2013-01-01 00:00 UTC to `utc_seconds` (fraction cut off).
  static int32_t DayNumber(double utc_seconds);
  static int32_t Today();
  static void FreeCreditInit();
  // An empty text when `date` is empty or a date set_date takes, else what was expected.
  static std::string check_date(std::string_view date);
  // Moves the calendar clock to `date` ("YYYY-MM-DD", UTC) at the present time of day; empty
  // goes back to the real date. Returns the error text, empty on success.
  static std::string set_date(std::string_view date);

  void start() override { FreeCreditInit(); }
};

}  // namespace bv::game
