#pragma once

#include "engine/scene/Object.h"

namespace airline {

class SaveSnapshot;

/// The average of all the scores that passengers have ever given. A poor one brings fewer passengers.
class RaitingPassangers : public engine::Component {
public:
    struct Raiting {
        std::int64_t all = 0;
        std::int64_t sum = 0;

        float GetEstimate() const { return all == 0 ? 5 : static_cast<float>(sum) / static_cast<float>(all); }

        void Fields(auto& field) {
            field("all", all);
            field("sum", sum);
        }
    };

    static inline engine::Handle<RaitingPassangers> instance;

    float maxRaiting = 5;
    Raiting raiting;
    /// The rating has changed since a panel last showed it.
    bool canUpdate = false;

    void SetRaiting(std::int64_t value);
    /// How far it falls short of the best rating.
    int GetPercent() const;
    /// "4.20 / 5"
    std::string Text() const;

    void Save(SaveSnapshot& snapshot);

private:
    void Awake() override { instance = this; }
    void Start() override;
};

}  // namespace airline
