/*
 * Checks the scene engine frame by frame: the order of calls within a frame, the life of objects
 * and components, routines, signals, scene loading and transforms. Most tests attach a Witness or
 * a routine that writes to a shared journal, step the engine by hand and compare the journal with
 * the expected order. Nothing moves between steps, so each test decides exactly which frame an
 * event belongs to. Destruction takes effect at the end of a frame, which several of the tests
 * rely on.
 */
#include <gmock/gmock.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

/// Notes each call that it gets.
class Witness : public Component {
public:
    Witness(Journal& journal, std::string name, int order = 0)
        : journal_(journal), name_(std::move(name)), order_(order) {}

    // Empty by default, so Update can call it without a check.
    std::function<void()> onUpdate = [] {};

protected:
    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        // Runs after the note, so the call is on record even if the handler throws.
        onUpdate();
    }
    void LateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }
    int UpdateOrder() const override { return order_; }

private:
    void Note(const std::string& call) { journal_.push_back(name_ + " " + call); }

    Journal& journal_;
    std::string name_;
    int order_;
};

class SceneTest : public testing::Test {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step();
    }

    // The parameters are taken by value because the routine outlives the call that starts it. A
    // reference to a temporary would dangle after the first wait.
    Routine NoteAfter(Wait wait, std::string note) {
        co_await std::move(wait);
        journal.push_back(note);
    }

    // Declared before the engine and so destroyed after it. Components that note their destruction
    // while the engine is torn down still find the journal.
    Journal journal;
    Engine engine;
    Object& object = engine.Root().AddChild();
};

TEST_F(SceneTest, FrameRunsItsPhasesInOrder) {
    auto& plain = object.Add<Witness>(journal, "plain");
    object.Add<Witness>(journal, "first", -1);
    plain.StartRoutine(NoteAfter(EndOfFrame(), "end of frame"));
    plain.StartRoutine(NoteAfter(NextFrame(), "routine"));
    // Destroying the object during an update does not cut the frame short: the late updates and
    // the end-of-frame routine still run, and the destruction comes last.
    plain.onUpdate = [&] { object.Destroy(); };
    Step();
    // Components wake as they are added, but start and update by their order, so "first" with -1
    // overtakes "plain". The routine waiting for the next frame resumes between the updates and
    // the late updates. Destruction follows the order of adding again.
    EXPECT_THAT(journal, ElementsAre("plain awake", "first awake", "first start", "plain start",
                                     "first update", "plain update", "routine", "first late", "plain late",
                                     "end of frame", "plain destroy", "first destroy"));
}

TEST_F(SceneTest, ComponentsWakeAfterTheBuildAndStartOnlyWhenActive) {
    Object& built = Build(object, "panel", [&](Object& panel) {
        panel.Add<Witness>(journal, "a");
        panel.SetActive(false);
        journal.emplace_back("built");
    });
    Step(2);
    // Waking waits until the build function has returned, and happens although the panel is
    // inactive. Starting does not.
    EXPECT_THAT(journal, ElementsAre("built", "a awake"));

    journal.clear();
    for (const bool active : {true, false, true}) {
        built.SetActive(active);
        Step();
    }
    // The three frames are active, inactive and active. The start appears once, and the middle
    // frame leaves no trace.
    EXPECT_THAT(journal, ElementsAre("a start", "a update", "a late", "a update", "a late"));
}

TEST_F(SceneTest, RoutineEndsWhenAnAncestorIsDeactivated) {
    auto& component = object.AddChild().Add<Component>();
    const RoutineHandle routine = component.StartRoutine(NoteAfter(Frames(2), "resumed"));
    Step();
    // Ends the waiting routine for good, although only the parent is switched off. The routine
    // started meanwhile does not run either, and reactivating the object revives neither.
    object.SetActive(false);
    component.StartRoutine(NoteAfter(NextFrame(), "started while inactive"));
    object.SetActive(true);
    Step(3);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(journal, testing::IsEmpty());
}

TEST_F(SceneTest, PauseStopsScaledWaitsOnlyAndAStallIsCapped) {
    auto& component = object.Add<Component>();
    component.StartRoutine(NoteAfter(Seconds(1), "scaled"));
    component.StartRoutine(NoteAfter(RealSeconds(1), "real"));
    Time::SetScale(0);
    // A step lasts a sixtieth of a second, so the real wait of one second ends on the 60th frame.
    // The scaled one has not moved at all by then.
    Step(59);
    EXPECT_THAT(journal, testing::IsEmpty());
    Step();
    EXPECT_THAT(journal, ElementsAre("real"));

    Time::SetScale(1);
    // One frame of 100 seconds, not 100 frames. It counts for less than a second, and 40 normal
    // frames, about 0.67 seconds, complete the wait. The cap therefore lies between about a third
    // of a second and one second.
    engine.Step(100);
    EXPECT_THAT(journal, ElementsAre("real"));
    Step(40);
    EXPECT_THAT(journal, ElementsAre("real", "scaled"));
}

TEST_F(SceneTest, ExceptionEndsOneHandlerOrRoutineAndTheFrameGoesOn) {
    const log::Capture log;
    auto& faulty = object.Add<Witness>(journal, "faulty");
    object.Add<Witness>(journal, "sound");
    faulty.onUpdate = [] { throw std::runtime_error("from update"); };
    faulty.StartRoutine([&]() -> Routine {
        // The exception of the inner routine passes to the outer one that awaits it and ends that
        // too, so the line after it is never reached.
        co_await Keep([]() -> Routine {
            co_await NextFrame();
            throw std::runtime_error("from routine");
        });
        journal.emplace_back("after the throw");
    });
    Step();
    EXPECT_THAT(log.Errors(), ElementsAre("Exception: from update", "Exception: from routine"));
    EXPECT_THAT(journal, testing::Contains("sound update"));
    EXPECT_THAT(journal, testing::Not(testing::Contains("after the throw")));
}

TEST_F(SceneTest, ManyNestedRoutinesDoNotGrowTheStack) {
    int count = 0;
    object.Add<Component>().StartRoutine([&]() -> Routine {
        const auto nested = []() -> Routine { co_return; };
        for (; count < 200'000; ++count) co_await nested();
    });
    // Checked without a step: a routine runs at once until its first real wait, and here there is
    // none. If each finished routine resumed its parent by a nested call, 200,000 of them would
    // exhaust the stack.
    EXPECT_EQ(count, 200'000);
}

TEST_F(SceneTest, HandlesAndListenersExpireWithTheirObject) {
    const Handle<Component> component = object.AddChild().Add<Component>();
    Signal<int> signal;
    int sum = 0;
    signal.Connect(*component, [&](int value) { sum += value; });

    object.Destroy();
    // The object is marked for destruction but lives until the frame ends, so this signal still
    // arrives. The one after the step does not, and the sum stays at 1.
    signal.Emit(1);
    EXPECT_TRUE(component);
    Step();
    signal.Emit(10);
    EXPECT_FALSE(component);
    // Using an expired handle throws instead of reaching freed memory.
    EXPECT_THROW(component->SetEnabled(false), std::runtime_error);
    EXPECT_EQ(sum, 1);
}

TEST_F(SceneTest, BackgroundLoadWaitsForActivationAndKeptObjectsSurvive) {
    auto& scenes = Use<Scenes>();
    Handle<Object> kept;
    Handle<Object> dropped;
    scenes.Register("old", [&](Object& root) {
        dropped = root.AddChild();
        kept = root.AddChild();
        Scenes::KeepAcrossScenes(*kept);
    });
    scenes.Register("new", [](Object&) {});
    scenes.Load("old");
    const auto load = scenes.LoadInBackground("new");
    // Holds the loaded scene back at kReady. Until it is allowed to activate, the old scene and
    // its objects stay alive.
    load->allowActivation = false;
    Step(3);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_TRUE(dropped);

    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone && scenes.IsLoaded("new") && !scenes.IsLoaded("old"));
    // Both objects belonged to the old scene. Only the one marked with KeepAcrossScenes outlives
    // it.
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
}

TEST_F(SceneTest, TransformsFollowTheLeftHandedConvention) {
    object.transform.localPosition = {1, 0, 0};
    object.transform.localRotation = FromEuler({0, 90, 0});
    object.transform.localScale = Vec3(2);
    Transform& child = object.AddChild().transform;
    child.localPosition = kForward;
    // A turn of 90 degrees about the vertical axis takes forward to +x. The scale doubles the
    // child's offset of 1, so it ends at 1 + 2 = 3.
    EXPECT_LT(glm::distance(child.Position(), {3, 0, 0}), 1e-5f);

    child.SetPosition({5, 6, 7});
    // The target is straight below, so the view direction is parallel to the up axis, where a look
    // rotation has no natural sideways direction.
    child.LookAt({5, 0, 7});
    EXPECT_LT(glm::distance(child.Position(), {5, 6, 7}), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), -kUp), 1e-5f);
    // Angles come back in the range from 0 to 360, so -30 returns as 330.
    EXPECT_LT(glm::distance(ToEuler(FromEuler({-30, 200, 45})), {330, 200, 45}), 1e-3f);
}

}  // namespace
}  // namespace engine
