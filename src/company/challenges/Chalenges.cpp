/*
 * Measures goals against the route network, times how long they are held and pays their awards.
 * UpdateDataStart() writes how far a goal is met, and Update() reads that figure each frame to run
 * or reset the clock. A finished goal is skipped by both. Progress() and Restore() move only the
 * saved part, while the goal itself comes from the data given at construction.
 */
#include "company/challenges/Chalenges.h"

#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "company/books/MyCompany.h"
#include "engine/math/Checked.h"
#include "sim/GameController.h"
#include "sim/Lists.h"
#include "sim/Markup.h"
#include "sim/Presenter.h"
#include "sim/TimeController.h"
#include "sim/city/City.h"

namespace airline {
namespace {

/// The share of the continent's pairs of cities between which one can travel.
float ShareConnected(std::string_view continent) {
    // Filled by position in the city list but read by city id below, so the two must be the same.
    std::vector<bool> isMember;
    for (const auto& city : Hub().cities) isMember.push_back(city->nameIcon == continent);
    const auto members = static_cast<int>(std::ranges::count(isMember, true));
    // A single city has no pairs, and the division below would be by zero.
    if (members < 2) return 0;

    int pairs = 0;
    for (const auto& city : Hub().cities) {
        if (!isMember.at(city->id)) continue;
        for (const int id : city->saved.allConnectionsRoad) {
            // Each pair is counted from both ends: four cities make 12, and 9 found give 0.75. The
            // lookup comes before at(), which throws for an id outside the list.
            if (id != city->id && Hub().GetCityById(id) && isMember.at(id)) ++pairs;
        }
    }
    return static_cast<float>(pairs) / static_cast<float>(members * (members - 1));
}

bool AreJoined(int cityId, int otherId) {
    // Looks only in the first city's list of connections.
    return Contains(Hub().CityAt(cityId).saved.citiConnections, otherId);
}

std::string LinkTo(int cityId) {
    const City* city = Hub().GetCityById(cityId);
    // If no city is found the placeholder is filled with empty text.
    return city ? markup::CityLink(*city) : "";
}

}  // namespace

std::string Chalenges::Chalenge::Text() const {
    return LocalizationManager::Fill(label, {{"{icon}", fmt::format("<sprite name={}>", nameToCompare)},
                                             {"{sum}", markup::OrangeMoney(sumAward)},
                                             {"{city1}", LinkTo(city1)},
                                             {"{city2}", LinkTo(city2)}});
}

Chalenges::Chalenges(const std::vector<ChalengeData>& data) {
    // The id is copied into the saved part at once, so that Restore() can match records that come
    // from Progress().
    for (const ChalengeData& row : data) chalenges.push_back({row, {.idParent = row.id}});
}

void Chalenges::UpdateDataStart() {
    for (Chalenge& chalenge : chalenges) {
        if (chalenge.saved.isFinish) continue;
        if (chalenge.type == ChalengeData::Type::AllContinent) {
            chalenge.valueForRunTime = ShareConnected(chalenge.nameToCompare);
        } else if (chalenge.type == ChalengeData::Type::Route) {
            chalenge.valueForRunTime = AreJoined(chalenge.city1, chalenge.city2) ? 1 : 0;
        }
    }
}

void Chalenges::Update() {
    // Until the load is over the figures may not be measured yet, and a saved clock would be reset
    // to zero.
    if (!isUpdating) return;
    for (Chalenge& chalenge : chalenges) {
        ChalengeSave& progress = chalenge.saved;
        if (progress.isFinish) continue;
        if (chalenge.valueForRunTime < 1) {
            // A break costs all the time gathered: a 24-hour goal lost after 20 hours starts again
            // from zero.
            progress.value = 0;
            continue;
        }
        // Adds game time rather than real time, as the goals are set in game hours.
        progress.value += TimeController::instance->deltaTime;
        if (progress.value >= chalenge.valueToFinish) Award(chalenge);
    }
}

void Chalenges::Award(Chalenge& chalenge) const {
    // Marked first, so that the goal can't be paid a second time.
    chalenge.saved.isFinish = true;
    Hub().Earn(chalenge.sumAward);
    // The award is also booked as today's revenue, or the profit would not account for the money
    // earned above.
    engine::AddTo(MyCompany::instance->GetDayValues().revenueValue, chalenge.sumAward);
    Presenter::Current().UpdateMyMoney();
    awarded.Emit();
    Presenter::Current().Post({.text = LocalizationManager::Fill(
                                   text::kChallengeWon, {{"{sum}", markup::OrangeMoney(chalenge.sumAward)}}),
                               .sprite = engine::Sprite::Icon("star")});
}

std::vector<Chalenges::ChalengeSave> Chalenges::Progress() const {
    std::vector<ChalengeSave> records;
    records.reserve(chalenges.size());
    for (const Chalenge& chalenge : chalenges) records.push_back(chalenge.saved);
    return records;
}

void Chalenges::Restore(const std::vector<ChalengeSave>& chalengesSave) {
    for (const ChalengeSave& record : chalengesSave) {
        for (Chalenge& chalenge : chalenges) {
            // The record replaces the goal's whole saved part. A record whose id matches no goal
            // is ignored, and a goal without a record keeps its fresh state.
            if (chalenge.id == record.idParent) chalenge.saved = record;
        }
    }
}

}  // namespace airline
