/*
 * Assembles the company part of the game scene from one CompanyData. The books, challenges,
 * market, banks, problems and support desk share the object "Company", while the storms get an
 * object of their own, "Weather". Each component receives its own section of the data.
 */
#include "company/Company.h"

#include "company/banks/Banks.h"
#include "company/books/MyCompany.h"
#include "company/market/ShopAirplines.h"
#include "company/problems/MyProblems.h"
#include "company/storms/HuricaneController.h"
#include "company/support/SupportCity.h"

namespace airline {
namespace {

void AddWeather(engine::Object& object, const CompanyData& data) {
    auto& weather = object.Add<HuricaneController>();
    weather.cyclonDatas = object.Add<CyclonDatas>();
    weather.cyclonDatas->data = data.tracks;
    weather.chanceCreate = data.storms.chanceCreate;
    // The storm settings are captured by copy, because storms are made from this pattern after the
    // call, when `data` may be gone.
    weather.prefab = {"Storm",
                      [storms = data.storms](engine::Object& storm) { Huricane::AddTo(storm, storms); }};
}

}  // namespace

void AddCompany(engine::Object& scene, const CompanyData& data) {
    engine::Build(scene, "Company", [&](engine::Object& company) {
        company.Add<MyCompany>(data.books);
        company.Add<Chalenges>(data.challenges);
        company.Add<ShopAirplines>(data.market);
        company.Add<Banks>(data.banks);
        company.Add<MyProblems>(data.problems);
        company.Add<SupportCity>();
    });
    engine::Build(scene, "Weather", [&](engine::Object& weather) { AddWeather(weather, data); });
}

}  // namespace airline
