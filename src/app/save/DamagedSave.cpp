/*
 * Carries the news of a damaged save from the thread that finds it to the main thread that shows
 * it. KeepCopy puts the file's bytes under a numbered name and records the outcome, a failed copy
 * included. TellPlayer takes that finding later, once, and turns it into a message. The finding
 * has its own mutex, which is free again before the message box opens.
 */
#include "app/save/DamagedSave.h"

#include <optional>

#include "app/save/PlayerSaveFile.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/widgets/Popup.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/text/RichText.h"
#include "engine/scene/StaticReset.h"

namespace airline {
namespace {

namespace fs = std::filesystem;

struct Finding {
    DamagedSave::Extent extent;
    /// Empty when no copy could be made.
    fs::path copy;
    bool isTold = false;
};

std::mutex findingMutex;
std::optional<Finding> finding;

const engine::StaticReset reset([] { finding.reset(); });

fs::path CopyAside(const fs::path& file) {
    const std::scoped_lock lock(PlayerSaveFile::fileMutex);
    const std::string content = engine::ReadFile(file);
    const std::string prefix = file.string() + ".damaged-";
    for (const fs::path& other : engine::ListFiles(file.parent_path())) {
        // The size is compared first, so that only a likely match is read in full.
        const bool mayBeSame = other.native().starts_with(prefix) && fs::file_size(other) == content.size();
        if (mayBeSame && engine::ReadFile(other) == content) return other;
    }
    // Takes the first free number: with damaged-1 present and different, the copy becomes
    // damaged-2. fileMutex is still held, so two calls cannot pick the same one.
    int number = 1;
    while (fs::exists(prefix + std::to_string(number))) ++number;
    fs::path copy = prefix + std::to_string(number);
    engine::WriteFile(copy, content);
    return copy;
}

std::optional<Finding> TakeUntold() {
    const std::scoped_lock lock(findingMutex);
    // Testing and marking happen under one lock, so a finding is handed out once.
    return finding && !std::exchange(finding->isTold, true) ? finding : std::nullopt;
}

}  // namespace

bool DamagedSave::KeepCopy(Extent extent) {
    fs::path copy;
    engine::Guarded([&] { copy = CopyAside(PlayerSaveFile::saveFile()); });
    const std::scoped_lock lock(findingMutex);
    // The same copy means the same damage, so its finding stays and is not told twice. Two failed
    // copies in a row also count as the same, both paths being empty.
    if (!finding || finding->copy != copy) finding = {extent, copy};
    return !copy.empty();
}

void DamagedSave::TellPlayer() {
    const std::optional<Finding> news = TakeUntold();
    if (!news) return;
    const bool hasCopy = !news->copy.empty();
    const std::string path =
        engine::EscapeMarkup((hasCopy ? news->copy : PlayerSaveFile::saveFile()).string());
    const auto* what =
        news->extent == Extent::WholeFile ? text::kSaveUnreadable : text::kSavePartlyUnreadable;
    Popup::Open(
        LocalizationManager::GetWord(what) + "\n\n" +
        LocalizationManager::Fill(hasCopy ? text::kSaveCopyKept : text::kSaveCopyFailed, {{"{path}", path}}));
}

}  // namespace airline
