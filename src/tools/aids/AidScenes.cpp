/*
 * Builds three small scenes for trying things by eye: the texts of each language, the object pool
 * and the splash screen. Each builder adds a camera, a component that does the work and a screen,
 * and links the last two by a bound reference or by button callbacks.
 */
#include "app/text/Keys.h"
#include "engine/physics/Collider.h"
#include "tools/aids/DrawObject.h"
#include "tools/aids/PoolTest.h"
#include "tools/aids/Splash.h"
#include "tools/aids/TestLocalization.h"
#include "tools/launcher/Stage.h"
#include "tools/launcher/ToolScenes.h"

namespace airline {
namespace {

namespace pool_test = Kestrow::PoolManager::Test;

// A life time above 0 also switches on the automatic return: 2 brings a box back after two
// seconds, while 0 leaves it out. The values are captured by copy because the template runs long
// after this call has returned.
engine::Template PooledBox(engine::Color color, float lifeTime) {
    return {"Box", [=](engine::Object& box) {
                auto& pooled = box.Add<pool_test::PooledPrefabObjectTest>();
                pooled.m_AutoDisable = lifeTime > 0;
                pooled.m_LifeTime = lifeTime;
                box.Add<engine::BoxCollider>().size = engine::Vec3(0.6f);
                box.Add<DrawObject>().color = color;
            }};
}

}  // namespace

void BuildLanguagesScene(engine::Object& root) {
    stage::AddCamera(root, -engine::kForward);
    const engine::Template sheet(
        "Sheet", [](engine::Object& object) { ui::Text().Font(ui::font::kSmall).Wrapped().BuildOn(object); });
    ui::Ref<> sheets;
    stage::AddScreen(
        root,
        {ui::Panel({ui::Scroll(ui::Column().Gap(ui::kPadding).Bind(sheets)).Grow()}).Pad(ui::kPadding)});
    // Added after the screen is built, since it sits on the column's own object. The labels are
    // instantiated under that object and so land in the scrolling column.
    sheets->Owner().Add<TestLocalization>().textPrefab = sheet;
}

void BuildPoolScene(engine::Object& root) {
    constexpr int kPoolSize = 8;
    stage::AddCamera(root, {0, 0, -15});
    auto& calls = root.Add<pool_test::TestPoolManagerCalls>();
    calls.m_Prefabs = {PooledBox(ui::color::kAccent, 2), PooledBox(ui::color::kTraffic, 0)};
    // The pools are made from the same templates that UsePoolObject later hands to the pool
    // manager, in the same order as the button indices: 0 is amber, 1 is blue.
    root.AddChild("Pools").Add<PoolManager>().InitalizePools(
        {{calls.m_Prefabs[0], kPoolSize}, {calls.m_Prefabs[1], kPoolSize}}, false);

    const std::string help = fmt::format(
        "Two pools of {} boxes. Amber ones go back after two seconds; blue ones stay out.", kPoolSize);
    stage::AddScreen(
        root, {stage::Legend("Pool", help,
                             {
                                 stage::Button("Take an amber box", [&calls] { calls.UsePoolObject(0); }),
                                 stage::Button("Take a blue box", [&calls] { calls.UsePoolObject(1); }),
                             })});
}

void BuildSplashScene(engine::Object& root) {
    stage::AddCamera(root, -engine::kForward);
    auto& splash = root.Add<Splash>();
    // The title starts hidden and is bound to the splash's panel, which the splash routine
    // activates after its first delay.
    stage::AddScreen(root, {
                               ui::Picture(engine::Sprite::File("art/poster.svg"), ui::kPanelRadius),
                               ui::Column({ui::Word(text::kGameTitle).Font(ui::font::kTitle)})
                                   .Items(ui::Align::Center)
                                   .Pad(0, 72)
                                   .Hidden()
                                   .Bind(splash.panel),
                           });
}

}  // namespace airline
