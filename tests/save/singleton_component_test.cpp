/*
 * Pins how a SingletonComponent type finds its instance in a scene, keeps the first one and
 * forgets it when it goes. The tests build real scenes and read the outcome from the static
 * Instance and Exists calls, from a count of initialisations and from the captured log. Since
 * those calls are static, an instance remembered from one scene could be seen by later code, which
 * is why the last test also checks what remains after a scene has gone.
 */
#include "save/singleton_component.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/scene.h"

namespace Fenwold {
namespace {

class Clockwork : public SingletonComponent<Clockwork> {
public:
    int initializations = 0;

protected:
    void OnInitialize() override { ++initializations; }
};

// Reaches Clockwork during its own creation, before Clockwork's creation has run.
class EarlyCaller : public Component {
public:
    Clockwork* seen = nullptr;

protected:
    void OnCreate() override { seen = Clockwork::Instance(); }
};

const std::string NullWarning =
    "[SingletonComponent] Returning null instance for component of type Clockwork.";

TEST(SingletonComponent, InstanceIsFoundInTheSceneOnDemandAndInitialisedOnce) {
    LogCapture log;
    Scene scene;
    // The caller is added ahead of Clockwork so that its request comes too early and has to be met
    // by a lookup.
    auto& early = scene.CreateObject("early").AddComponent<EarlyCaller>();
    auto& clockwork = scene.CreateObject("clockwork").AddComponent<Clockwork>();
    scene.FinishBuild();
    EXPECT_EQ(early.seen, &clockwork);
    EXPECT_EQ(Clockwork::Instance(), &clockwork);
    // The early lookup and Clockwork's own creation both come past initialisation; only one of
    // them may run it.
    EXPECT_EQ(clockwork.initializations, 1);
    EXPECT_FALSE(log.ContainsPart("[SingletonComponent]"));
}

TEST(SingletonComponent, SecondObjectIsWarnedOffAndTheFirstStaysTheInstance) {
    LogCapture log;
    Scene scene;
    auto& first = scene.CreateObject("first").AddComponent<Clockwork>();
    auto& second = scene.CreateObject("second").AddComponent<Clockwork>();
    scene.FinishBuild();
    EXPECT_EQ(Clockwork::Instance(), &first);
    EXPECT_EQ(log.Count("[SingletonComponent] Instance already set for type Clockwork"), 1);
    // The rejected component stays in the scene but never gets its OnInitialize call.
    EXPECT_EQ(second.initializations, 0);
}

TEST(SingletonComponent, MissingOrDestroyedInstanceIsNoneWithAWarning) {
    LogCapture log;
    {
        Scene scene;
        EXPECT_EQ(Clockwork::Instance(), nullptr);
        EXPECT_FALSE(Clockwork::Exists());
        // Two questions, one warning: Exists asks silently, only Instance logs.
        EXPECT_EQ(log.Count(NullWarning), 1);

        auto& clockwork = scene.CreateObject("clockwork").AddComponent<Clockwork>();
        scene.FinishBuild();
        EXPECT_TRUE(Clockwork::Exists());
        scene.Destroy(clockwork.Object());
        // The checks wait for a frame, so they do not require Destroy to take effect at once.
        scene.RunFrame(0.016f);
        EXPECT_FALSE(Clockwork::Exists());
        EXPECT_EQ(Clockwork::Instance(), nullptr);
        EXPECT_EQ(log.Count(NullWarning), 2);
    }
    // Found by lookup in a scene that was never built, so its destroy hook never ran.
    {
        Scene scene;
        scene.CreateObject("clockwork").AddComponent<Clockwork>();
        EXPECT_NE(Clockwork::Instance(), nullptr);
    }
    // The scene has been freed by now, so a pointer kept from the lookup must not count as an
    // instance.
    EXPECT_FALSE(Clockwork::Exists());
}

}  // namespace
}  // namespace Fenwold
