/*
 * Works out the user's language from a locale name, derives an identifier for the machine and
 * opens links whose beginning is on a short list. The language and the last address are kept in
 * the object, while the identifier is computed anew on each call.
 */
#include "engine/platform/Device.h"

#include <algorithm>
#include <utility>

#include <SDL_error.h>
#include <SDL_misc.h>
#include <glib.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Text.h"
#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

constexpr const char* kMachineIdFile = "/etc/machine-id";
constexpr std::string_view kIdentifierPurpose = "airline device identifier";
constexpr std::size_t kIdentifierLength = 32;
constexpr std::string_view kUrlSchemes[] = {"https://", "http://", "mailto:"};

// "c" and "posix" are the locales that name no language; they count as English.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"c", "English"},  {"posix", "English"}, {"de", "German"},  {"en", "English"},
    {"es", "Spanish"}, {"fr", "French"},     {"it", "Italian"}, {"ja", "Japanese"},
    {"ko", "Korean"},  {"pt", "Portuguese"}, {"ru", "Russian"},
};

// Expects lower case, which SetLocale provides. An explicit "hans" outweighs the region, so
// "zh-hans-hk" is simplified, while "zh_tw" is traditional and a bare "zh" simplified.
std::string_view ChineseVariant(std::string_view locale) {
    const auto mentions = [&](std::string_view part) { return Contains(locale, part); };
    constexpr std::string_view kTraditional[] = {"hant", "tw", "hk", "mo"};
    const bool traditional = !mentions("hans") && std::ranges::any_of(kTraditional, mentions);
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
}

}  // namespace

void Device::SetLocale(std::string_view locale) {
    // "de_DE.UTF-8" becomes "de_de" here and "de" in the next step. Chinese needs the longer name,
    // since its script or region decides the variant.
    const std::string name = ToLower(locale.substr(0, locale.find_first_of(".@")));
    const std::string code = name.substr(0, name.find_first_of("_-"));
    systemLanguage_ = code == "zh" ? ChineseVariant(name) : "Unknown";
    for (const auto& [each, language] : kLanguages) {
        if (each == code) systemLanguage_ = language;
    }
}

/// The machine's id is meant to stay private, so only a keyed hash of it is given out.
std::string Device::UniqueIdentifier() {
    // The host name is part of the input, so renaming the machine changes the identifier. Without
    // the id file the host name stands alone.
    const std::string secret =
        (FileExists(kMachineIdFile) ? ReadFile(kMachineIdFile) : "") + g_get_host_name();
    char* hash =
        g_compute_hmac_for_string(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(secret.data()),
                                  secret.size(), kIdentifierPurpose.data(), std::ssize(kIdentifierPurpose));
    // The hash comes as 64 hex digits, of which the first half is kept.
    std::string identifier(hash, kIdentifierLength);
    g_free(hash);
    return identifier;
}

void Device::Quit() {
    Engine::Current().Quit();
}

std::string_view Device::Version() {
    return AIRLINE_VERSION;
}

void Device::OpenUrl(const std::string& url) {
    if (std::ranges::none_of(kUrlSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
        log::Warning("Not a web address, so not opened: {}", url);
        return;
    }
    // Remembered before the attempt, so it is set even if opening fails; a refused address leaves
    // the earlier one in place.
    lastOpenedUrl_ = url;
    if (Window::IsOnDisplay() && SDL_OpenURL(url.c_str()) != 0)
        log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace engine
