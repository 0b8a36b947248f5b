/*
 * Reads the globe's maps and border lines from the data folder into memory. The coast map is
 * decoded on a second thread while the calling thread decodes the surface; the border files follow
 * once both are done.
 */
#include "globe/earth/EarthMaps.h"

#include <future>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "globe/earth/Earth.h"

namespace airline {
namespace {

// Stored angles are signed 16-bit steps: 180 degrees is 32400, just within the limit of 32767.
constexpr float kStepsPerDegree = 180;

// The file is a run of records, each a point count and then that many pairs of longitude and
// latitude. Numbers have the low byte first: 0x90 0x7E is 0x7E90 = 32400, or 180 degrees.
std::vector<EarthMaps::Border> LoadBorders(const std::filesystem::path& file) {
    const std::string bytes = engine::ReadFile(file);
    std::size_t offset = 0;
    const auto next = [&] {
        if (offset + 2 > bytes.size()) throw engine::FileError(file.string() + " is cut short");
        const auto low = static_cast<unsigned char>(bytes[offset++]);
        const auto high = static_cast<unsigned char>(bytes[offset++]);
        return static_cast<std::int16_t>(high << 8U | low);
    };

    std::vector<EarthMaps::Border> borders;
    while (offset < bytes.size()) {
        auto& [points, bounds] = borders.emplace_back();
        for (int count = next(); count > 0; --count) {
            const float longitude = static_cast<float>(next()) / kStepsPerDegree;
            const float latitude = static_cast<float>(next()) / kStepsPerDegree;
            points.push_back(engine::PointOnSphere(latitude, longitude, Earth::kRadius));
        }
        // A point of the line itself serves as the centre; the radius then grows to the farthest
        // point, so the sphere holds the whole line.
        bounds.center = points.at(points.size() / 2);
        for (const auto point : points)
            bounds.radius = std::max(bounds.radius, glm::distance(point, bounds.center));
    }
    return borders;
}

}  // namespace

EarthMaps EarthMaps::Load() {
    const auto folder = engine::Paths::GameData("globe");
    auto coast = std::async(std::launch::async, engine::GrayMap::Load, folder / "coast.png");
    return {engine::Bitmap::Load(folder / "surface.jpg"), coast.get(),
            LoadBorders(folder / "borders-far.bin"), LoadBorders(folder / "borders-near.bin")};
}

}  // namespace airline
