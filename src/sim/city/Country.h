#pragma once

#include <string>

namespace airline {

/// A country that cities belong to.
struct Country {
    /// Two capitals, as in ISO 3166.
    std::string code;
    std::string name;
    std::string nameKey;
    /// The name of the flag's picture.
    std::string sprite;

    void Fields(auto& field) {
        field("code", code);
        field("name", name);
        field("nameKey", nameKey);
        field("sprite", sprite);
    }

    /// The name to show: translated, unless the player prefers the names of the data.
    std::string nameLang() const;
};

}  // namespace airline
