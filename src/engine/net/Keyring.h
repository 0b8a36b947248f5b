#pragma once

#include <optional>
#include <string>

/// The desktop's protected storage for credentials. Both calls can block on a prompt: make them as a
/// worker's unlocked work. They give up when the worker is stopped.
namespace engine::Keyring {

/// Nothing when the key is not there, or there is no keyring.
std::optional<std::string> Read(const std::string& key);

/// False when there is no keyring, or it refused.
bool Write(const std::string& key, const std::string& secret);

}  // namespace engine::Keyring
