#include "app/save/PlayerSave.h"

#include "app/SettingKeys.h"
#include "app/save/PlayerSaveFile.h"
#include "app/save/SaveCanvas.h"
#include "app/save/Table.h"
#include "engine/core/Log.h"
#include "engine/io/Text.h"
#include "engine/scene/StaticReset.h"

namespace airline {
namespace {

using SaveState = PlayerSaveFile::SaveState;
using SaveSystem::DataPlayer;
using SaveSystem::SaveCanvas;
using SaveSystem::SharedText;

const engine::StaticReset reset([] {
    PlayerSave::isLoad = false;
    PlayerSave::_callbackSaved = nullptr;
});

/// The store's record, locked until the end of the statement or scope.
struct Locked {
    std::scoped_lock<std::mutex> lock{PlayerSaveFile::storeMutex};
    DataPlayer& record = PlayerSaveFile::dataPlayer;
};

/// A hand-edited file may hold what no slider can set: with a zoom speed that is not a number the wheel stops
/// zooming, and a huge volume gives a gain without bound.
void ResetUnsoundSettings() {
    for (const auto& [key, range] : setting::kFloatSettings) {
        const float value = PlayerSave::GetFloat(key);
        // 0 has never been set, and the setting's owner stores its usual value when it first needs it.
        if (value == 0 || (value >= range.lowest && value <= range.highest)) continue;
        engine::log::Warning("The setting {} cannot be {}, and is {} again", key, value, range.usual);
        PlayerSave::SetFloat(key, range.usual);
    }
}

}  // namespace

void PlayerSave::SetInt(std::string_view key, int value, bool /*loadFile*/) {
    Ints(Locked().record).Set(key, value);
}

void PlayerSave::SetFloat(std::string_view key, float value, bool /*loadFile*/) {
    Floats(Locked().record).Set(key, value);
}

void PlayerSave::SetString(std::string_view key, std::string value, bool /*loadFile*/) {
    SharedText text = std::make_shared<const std::string>(std::move(value));
    Texts(Locked().record).Set(key, std::move(text));
}

int PlayerSave::GetInt(std::string_view key, bool /*loadFile*/) {
    return Ints(Locked().record).Get(key);
}

float PlayerSave::GetFloat(std::string_view key, bool /*loadFile*/) {
    return Floats(Locked().record).Get(key);
}

std::string PlayerSave::GetString(std::string_view key, bool /*loadFile*/) {
    const SharedText text = GetText(key);
    return text ? *text : "";
}

SharedText PlayerSave::GetText(std::string_view key) {
    return Texts(Locked().record).Get(key);
}

void PlayerSave::DeleteInt(std::string_view key) {
    Ints(Locked().record).Delete(key);
}

void PlayerSave::DeleteFloat(std::string_view key) {
    Floats(Locked().record).Delete(key);
}

void PlayerSave::DeleteString(std::string_view key) {
    Texts(Locked().record).Delete(key);
}

void PlayerSave::DeleteSlot(std::string_view fragment) {
    const auto inSlot = [fragment](std::string_view key) { return engine::Contains(key, fragment); };
    const Locked store;
    Texts(store.record).DeleteIf(inSlot);
    Floats(store.record).DeleteIf(inSlot);
    Ints(store.record).DeleteIf(inSlot);
}

void PlayerSave::DeleteSave(std::string_view key) {
    Texts(Locked().record).DeleteIf([key](std::string_view other) { return other == key; });
}

void PlayerSave::Load() {
    if (isLoad) return;
    try {
        PlayerSaveFile::LoadFile();
    } catch (const std::runtime_error&) {
        // The damaged file has been set aside. Reading again could only put a later save in the place of
        // what has been stored since, and would stall each scene that starts on a large file.
        isLoad = true;
        throw;
    }
    ResetUnsoundSettings();
    isLoad = true;
}

void PlayerSave::TryLoad() {
    engine::Guarded([] { Load(); });
}

void PlayerSave::Save(std::function<engine::Routine()> saveAction, std::function<void()> completion) {
    if (PlayerSaveFile::saveState == SaveState::Required) return;
    SaveCanvas::Create()._callback = _callbackSaved;
    PlayerSaveFile::saveState = SaveState::Required;
    if (!PlayerSaveFile::isRunning) PlayerSaveFile::StartThread(std::move(saveAction), std::move(completion));
}

void PlayerSave::FindSave(std::string_view fragment) {
    const DataPlayer record = PlayerSaveFile::Snapshot();
    for (std::size_t i = 0; i < record._stringName.size(); ++i) {
        if (!engine::Contains(*record._stringName[i], fragment)) continue;
        engine::log::Info("find key: {}, value: {}", *record._stringName[i],
                          record._string[i] ? *record._string[i] : "");
    }
}

std::vector<std::string> PlayerSave::GetCasheName() {
    std::vector<std::string> names;
    const Locked store;
    for (const SharedText& key : store.record._stringName) {
        if (engine::Contains(*key, "cache_")) names.push_back(*key);
    }
    return names;
}

void PlayerSave::SaveCache() {
    if (PlayerSaveFile::saveStateCache == SaveState::Required) return;
    SaveCanvas::Create().isCache = true;
    PlayerSaveFile::saveStateCache = SaveState::Required;
}

}  // namespace airline
