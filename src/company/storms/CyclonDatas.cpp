/*
 * Turns a text file of storm positions into tracks and places them on the globe. ImportTracks cuts
 * the file into lines, and AddLine files each under its storm's id, so a track gathers its points
 * in file order. Positions stay in degrees until GPSLocation converts them, around the centre that
 * the shared instance marks at that moment.
 */
#include "company/storms/CyclonDatas.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Text.h"
#include "engine/math/Checked.h"

namespace airline {
namespace {

constexpr float kGlobeRadius = 20;

enum Column { kId = 0, kName = 5, kLatitude = 8, kLongitude = 9 };

void AddLine(std::vector<CyclonData>& tracks, std::string_view line) {
    // The text "A","B,C" is cut into "A and "B,C", so a comma inside the quotes does not split a
    // column. The quotes left over are stripped by field.
    const std::vector<std::string_view> raw = engine::Split(line, "\",");
    if (raw.size() <= kLongitude)
        throw std::runtime_error(fmt::format("a track line lacks columns: {}", line));
    const auto field = [&](Column column) { return engine::Replace(raw[column], "\"", ""); };

    // From the back, because a storm's lines usually follow one another.
    const std::string id = field(kId);
    const auto known = std::ranges::find(tracks.rbegin(), tracks.rend(), id, &CyclonData::id);
    CyclonData& track =
        known != tracks.rend() ? *known : tracks.emplace_back(CyclonData{id, field(kName), {}});

    // The track is listed by now, so a storm without one readable position stays in the list with
    // no points.
    const auto latitude = engine::ParseNumber<float>(field(kLatitude));
    const auto longitude = engine::ParseNumber<float>(field(kLongitude));
    if (latitude && longitude) {
        track.pos.emplace_back(*latitude, *longitude);
    } else {
        engine::log::Warning("Not a position: {}/{}", raw[kLatitude], engine::Trim(raw[kLongitude]));
    }
}

}  // namespace

glm::vec3 CyclonData::GPSLocation(glm::vec2 degrees) {
    const auto& globe = CyclonDatas::instance;
    const engine::Vec3 centre = globe ? globe->GetTransform().Position() : engine::Vec3(0);
    return centre + engine::PointOnSphere(degrees.x, degrees.y, kGlobeRadius);
}

std::vector<glm::vec3> CyclonData::GetPath() const {
    std::vector<glm::vec3> path(pos.size());
    std::ranges::transform(pos, path.begin(), GPSLocation);
    return path;
}

void CyclonData::MakePath() const {
    std::ranges::for_each(pos, CreatePoint);
}

void CyclonData::CreatePoint(glm::vec2 degrees) {
    CyclonDatas::instance->Owner().AddChild("pos").transform.SetPosition(GPSLocation(degrees));
}

// The pointer leads into data, so it must not be kept across CreatePath.
const CyclonData* CyclonDatas::GetData(std::string_view id) const {
    const auto found = std::ranges::find(data, id, &CyclonData::id);
    return found == data.end() ? nullptr : &*found;
}

// The file is read in full before the assignment, so a throw leaves the old tracks in place.
void CyclonDatas::CreatePath() {
    data = ImportTracks(pathToFile, valueStart);
}

std::vector<CyclonData> ImportTracks(const std::filesystem::path& file, int skippedLines) {
    const std::string content = engine::ReadFile(file);
    std::vector<std::string_view> lines = engine::Split(content, "\n");
    // A file that ends in a line break leaves an empty last piece, which AddLine would reject for
    // lacking columns.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();

    std::vector<CyclonData> tracks;
    // With skippedLines at 2 the third line is the first one read. A negative number skips none,
    // and one beyond the end gives no tracks.
    for (int i = std::max(skippedLines, 0); i < engine::Count(lines); ++i) AddLine(tracks, lines.at(i));
    engine::log::Info("count: {}", std::ranges::count_if(
                                       tracks, [](const CyclonData& track) { return !track.pos.empty(); }));
    return tracks;
}

}  // namespace airline
