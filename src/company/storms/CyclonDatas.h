#pragma once

#include <filesystem>

#include "company/storms/CyclonData.h"
#include "engine/scene/Object.h"

namespace airline {

/// The tracks that storms can take. Its object marks the centre of the globe.
class CyclonDatas : public engine::Component {
public:
    using CyclonData = airline::CyclonData;

    static inline engine::Handle<CyclonDatas> instance;

    std::vector<CyclonData> data;
    /// For CreatePath: the file, and how many lines of it to skip.
    std::filesystem::path pathToFile;
    int valueStart = 100000;

    /// Null when there is no such track.
    const CyclonData* GetData(std::string_view id) const;
    /// Replaces the tracks with those of the file.
    void CreatePath();

private:
    void Awake() override { instance = this; }
};

/// Reads the tracks of a best-track file with quoted, comma-separated columns, from the line after
/// `skippedLines`. A line without a readable position is logged and left out. Throws when the file cannot be
/// read or a line lacks columns.
std::vector<CyclonData> ImportTracks(const std::filesystem::path& file, int skippedLines);

}  // namespace airline
