#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace airline {

/// Who lends money, and on what terms.
struct BanksData {
    /// The ranges an offer is drawn from. The largest sum and the longest term are never reached.
    struct Template {
        /// The company level that the bank asks for.
        int level = 0;
        std::int64_t minSum = 0;
        std::int64_t maxSum = 0;
        float minPercent = 0;
        float maxPercent = 0;
        int minYear = 0;
        int maxYear = 0;
        /// Percent of the attempts with this template that become an offer.
        int chance = 100;

        void Fields(auto& field) {
            field("level", level);
            field("minSum", minSum);
            field("maxSum", maxSum);
            field("minPercent", minPercent);
            field("maxPercent", maxPercent);
            field("minYear", minYear);
            field("maxYear", maxYear);
            field("chance", chance);
        }
    };

    /// Offers listed at once.
    int maxBanks = 30;
    /// Days' worth of offers that a new game starts with.
    int maxInit = 10;
    /// Text keys.
    std::vector<std::string> nameBanks;
    std::vector<Template> templates;

    void Fields(auto& field) {
        field("maxBanks", maxBanks);
        field("maxInit", maxInit);
        field("nameBanks", nameBanks);
        field("templates", templates);
    }
};

}  // namespace airline
