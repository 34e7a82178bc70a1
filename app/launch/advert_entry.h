#pragma once
// The adverts' part of the configuration: the advertising account (unit and application ids,
// test devices), the local advertising service's behaviour, the cross-promotion links and the
// support address, and the calendar date the daily free credit reads.
#include <vector>

#include "engine/config/settings.h"

namespace bv::app {

std::vector<config::Spec> advert_setting_specs();
// Fills the game's advert settings, moves the calendar when a date is set, and installs the
// local advertising service.
void apply_advert_settings(const config::Settings& settings);

}  // namespace bv::app
