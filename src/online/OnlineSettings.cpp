/*
 * Loads the settings from online.json into one shared object, which Current hands out by
 * reference. Without the file, all fields stay empty.
 */
#include "online/OnlineSettings.h"

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/scene/System.h"

namespace airline {
namespace {

struct LoadedSettings : engine::System {
    LoadedSettings() {
        if (!engine::FileExists(OnlineSettings::File())) return;
        engine::Guarded([this] {
            // Assigned only once the whole file has been read, so a failure does not leave half
            // the fields filled.
            settings =
                engine::ReadJsonFile<OnlineSettings>(OnlineSettings::File(), engine::JsonMode::Lenient);
        });
    }

    OnlineSettings settings;
};

}  // namespace

std::filesystem::path OnlineSettings::File() {
    return engine::Paths::UserConfig() / "online.json";
}

const OnlineSettings& OnlineSettings::Current() {
    return engine::Use<LoadedSettings>().settings;
}

}  // namespace airline
