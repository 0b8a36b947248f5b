#pragma once

#include "sim/Units.h"

// The records of the company's books. Costs are booked as positive amounts.
namespace airline::accounts {

/// The money flows of one weekday.
struct Values {
    int dayOfWeek = 0;
    /// Tickets, sales, awards and grants, less parking.
    Money revenueValue = 0;
    Money flyingValue = 0;
    Money personalsValue = 0;
    Money investment = 0;
    Money buyAirplane = 0;
    Money leasing = 0;
    Money credit = 0;
    Money lawyer = 0;
    Money repair = 0;

    void Fields(auto& field) {
        field("dayOfWeek", dayOfWeek);
        field("revenueValue", revenueValue);
        field("flyingValue", flyingValue);
        field("personalsValue", personalsValue);
        field("investment", investment);
        field("buyAirplane", buyAirplane);
        field("leasing", leasing);
        field("credit", credit);
        field("lawyer", lawyer);
        field("repair", repair);
    }
};

/// What one weekday's `lawyer` costs were for.
struct LawyerStat {
    Money valueCourt = 0;
    Money valueHoutel = 0;
    Money valuePenalityDeleteRoad = 0;
    Money valuePenalitySupport = 0;
    Money valueAirportCrash = 0;
    int dayOfWeek = 0;

    void Fields(auto& field) {
        field("valueCourt", valueCourt);
        field("valueHoutel", valueHoutel);
        field("valuePenalityDeleteRoad", valuePenalityDeleteRoad);
        field("valuePenalitySupport", valuePenalitySupport);
        field("valueAirportCrash", valueAirportCrash);
        field("dayOfWeek", dayOfWeek);
    }
};

/// One week of a yearly series.
struct CompanyStat {
    /// In which the week began.
    int month = 0;
    std::int64_t value = 0;

    void Fields(auto& field) {
        field("month", month);
        field("value", value);
    }
};

}  // namespace airline::accounts
