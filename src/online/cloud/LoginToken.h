#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace airline {

/// The cloud account's token. It is kept in the system keyring; where there is none, only for this run.
class LoginToken : public engine::System {
public:
    /// Empty when there is none, or the keyring has not been asked yet.
    std::string Value() const { return value_.value_or(""); }

    /// Whether Load would change nothing. With no server set, the keyring is never asked.
    bool IsKnown() const;

    engine::Routine Load(engine::Component* owner);
    void Store(engine::Component& owner, const std::string& token);

private:
    std::optional<std::string> value_;
};

}  // namespace airline
