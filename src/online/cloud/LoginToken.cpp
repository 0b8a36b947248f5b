/*
 * Keeps the login token in memory and in the system keyring. Load fills it on a worker at most
 * once, and Store replaces both copies.
 */
#include "online/cloud/LoginToken.h"

#include "engine/net/Keyring.h"
#include "online/Background.h"
#include "online/cloud/CloudSave.h"

namespace airline {
namespace {

constexpr auto kKey = "my_token";
constexpr auto kThreadName = "Keyring";

// Takes its own copy of the token, as it may still run after Store has returned.
engine::Routine WriteToKeyring(std::string token) {
    co_await engine::unlocked([&] { engine::Keyring::Write(kKey, token); });
}

}  // namespace

bool LoginToken::IsKnown() const {
    // An empty string counts as known: the keyring was asked and held nothing, so it is not asked
    // again.
    return value_ || CloudSave::url().empty();
}

engine::Routine LoginToken::Load(engine::Component* owner) {
    if (IsKnown()) co_return;
    std::string stored;
    co_await InBackground(
        owner, kThreadName, engine::Priority::Normal, [] { return engine::Keyring::Read(kKey).value_or(""); },
        &stored);
    // A login while the keyring was being asked is the newer of the two.
    if (!value_) value_ = stored;
}

void LoginToken::Store(engine::Component& owner, const std::string& token) {
    value_ = token;
    owner.StartWorker(kThreadName, engine::Priority::Normal, WriteToKeyring(token));
}

}  // namespace airline
