/*
 * Locale names are mapped to language names, and addresses are filtered before opening.
 */
#include <gtest/gtest.h>

#include "engine/platform/Device.h"

namespace engine {
namespace {

TEST(Device, NamesTheLanguageOfALocale) {
    // The script tag decides before the region, so Hans with HK is simplified. The three-letter
    // code kok must not be taken for ko.
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT.UTF-8", "German"},
        {"pt-BR", "Portuguese"},
        {"C.UTF-8", "English"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh-Hans-HK", "ChineseSimplified"},
        {"zh_CN", "ChineseSimplified"},
        {"kok_IN", "Unknown"},
    };
    Device device;
    for (const auto& [locale, language] : cases) {
        device.SetLocale(locale);
        EXPECT_EQ(device.SystemLanguage(), language) << locale;
    }
}

TEST(Device, OpensOnlyWebAddresses) {
    Device device;
    for (const char* url : {"https://example.org/terms", "file:///etc/passwd", "--help"}) device.OpenUrl(url);
    // Refused addresses come later in the list yet leave this value unchanged.
    EXPECT_EQ(device.LastOpenedUrl(), "https://example.org/terms");
}

}  // namespace
}  // namespace engine
