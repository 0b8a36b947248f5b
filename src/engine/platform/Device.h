#pragma once

#include <string>
#include <string_view>

#include "engine/scene/System.h"

namespace engine {

/// Facts about the machine and the running program. Tests set the ones they depend on.
class Device : public System {
public:
    /// The English name of the user's language: "German", "ChineseTraditional", "ChineseSimplified", ...,
    /// or "Unknown". Without a window it is "English" until set, so that tests do not follow the locale.
    const std::string& SystemLanguage() const { return systemLanguage_; }
    /// Takes a locale name such as "de_DE.UTF-8" or "zh-Hant".
    void SetLocale(std::string_view locale);

    /// True in the developer tools.
    bool IsEditor() const { return isEditor_; }
    void SetEditor(bool isEditor) { isEditor_ = isEditor; }

    /// The same on every run on this machine, yet of no use for recognising it in other programs.
    static std::string UniqueIdentifier();
    static std::string_view Version();

    /// Opens an http, https or mailto address in the user's own program; anything else is refused and
    /// logged. Without a window the address is only remembered.
    void OpenUrl(const std::string& url);
    const std::string& LastOpenedUrl() const { return lastOpenedUrl_; }

    /// Ends the main loop after this frame, as closing the window does.
    static void Quit();

private:
    std::string systemLanguage_ = "English";
    std::string lastOpenedUrl_;
    bool isEditor_ = false;
};

}  // namespace engine
