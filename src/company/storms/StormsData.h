#pragma once

namespace airline {

/// How often storms form and how they move.
struct StormsData {
    /// Percent of the days on which a storm forms.
    float chanceCreate = 50;
    /// Globe units for each game hour.
    float speed = 1;
    /// Degrees for each frame.
    float speedRotate = 0;
    /// How fast a storm grows and fades, for each game hour.
    float speedBeginAndFinish = 1;

    void Fields(auto& field) {
        field("chanceCreate", chanceCreate);
        field("speed", speed);
        field("speedRotate", speedRotate);
        field("speedBeginAndFinish", speedBeginAndFinish);
    }
};

}  // namespace airline
