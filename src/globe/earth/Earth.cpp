/*
 * Draws the planet, reusing a finished picture while the view stays still. The maps load on
 * another thread into a store that outlives the scene; Draw turns them into a painter, waiting for
 * them if it must. A frame whose view differs from the last one's is painted straight to the
 * target. The next frame with the same view fills the picture, and later ones only copy it.
 */
#include "globe/earth/Earth.h"

#include <future>

#include "engine/io/Paths.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/System.h"
#include "globe/earth/EarthPainter.h"

namespace airline {
namespace {

/// What is costly about the earth, kept from scene to scene.
struct EarthStore : engine::System {
    std::future<EarthMaps> maps = std::async(std::launch::async, EarthMaps::Load);
    std::optional<EarthPainter> painter;
    std::optional<engine::gl::Framebuffer> picture;
    /// What the picture shows, and what the last frame did.
    std::optional<engine::View> pictureView;
    std::optional<engine::View> lastView;
};

}  // namespace

void Earth::Preload() {
    engine::Use<EarthStore>();
}

std::shared_ptr<const engine::Bitmap> Earth::LoadOceanTexture() {
    return std::make_shared<engine::Bitmap>(engine::Bitmap::Load(engine::Paths::GameData("globe/ocean.png")));
}

engine::Camera& Earth::AddCamera(engine::Object& object, float orthographicSize) {
    auto& camera = object.Add<engine::Camera>();
    camera.orthographicSize = orthographicSize;
    camera.occluder = engine::Sphere{.radius = kRadius};
    return camera;
}

void Earth::Draw(const engine::WorldCanvas& canvas) {
    auto& store = engine::Use<EarthStore>();
    // get() waits for the loading, rethrows its error and leaves the future invalid, so this runs
    // once. After a failed load there is no painter, and later calls draw nothing.
    if (store.maps.valid()) store.painter.emplace(store.maps.get());
    if (!store.painter) return;
    const auto paint = [&] { store.painter->Paint(canvas, light, nightShade); };

    // While the camera moves, a copy would only be thrown away again.
    const bool isMoving = std::exchange(store.lastView, canvas.view) != canvas.view;
    if (isMoving || canvas.scale != 1) return paint();

    if (store.pictureView != canvas.view) {
        const glm::ivec2 size(canvas.view.ScreenSize());
        // A new view of the same size reuses the framebuffer.
        if (!store.pictureView || store.pictureView->ScreenSize() != canvas.view.ScreenSize()) {
            store.picture.emplace(size.x, size.y);
        }
        store.picture->DrawInto(paint);
        store.pictureView = canvas.view;
    }
    store.picture->CopyToTarget();
}

}  // namespace airline
