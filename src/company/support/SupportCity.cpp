/*
 * Works out the terms of a city's offer and, on signing, pays the sum and writes the contract into
 * the city's saved state. BeginOffer must come first, since the sums are read from the city that
 * it sets.
 */
#include "company/support/SupportCity.h"

#include "engine/math/Checked.h"
#include "sim/GameController.h"
#include "sim/Lists.h"
#include "sim/city/City.h"

namespace airline {
namespace {

constexpr int kCityLevels = 5;

}  // namespace

void SupportCity::BeginOffer(City& offering) {
    city = offering;
    const std::vector<int>& partners = offering.saved.citiConnections;
    cityId = partners.empty() ? -1 : partners.front();
    ChooseSum(0);
}

Money SupportCity::SumOf(int option) const {
    // With sumSupport 1000 and level 1 the base is 1000 * 2 / 5 = 400, and option 2 gives 400 * 3
    // = 1200.
    const Money base = engine::Multiply(Hub().sumSupport, city->level + 1) / kCityLevels;
    return engine::Multiply(base, option + 1);
}

void SupportCity::ChooseSum(int option) {
    index = option;
    sum = SumOf(option);
    months = Hub().monthsSupport * (option + 1);
}

bool SupportCity::CanSign() const {
    return city && !city->saved.support.isSupport && Contains(city->saved.citiConnections, cityId);
}

void SupportCity::TakeSupport() {
    if (!CanSign()) return;
    const auto term = static_cast<float>(months * kHoursPerMonth);
    Hub().Earn(sum);
    city->saved.support = {
        .isSupport = true, .defaultTimer = term, .timer = term, .money = sum, .idCity = cityId};
}

}  // namespace airline
