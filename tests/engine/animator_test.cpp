/*
 * Plays clips and coded motions on an Animator and checks the events raised, the sprite shown and
 * the state reached. The fixture counts through two handlers, so a test advances the frames and
 * then reads the counts.
 */
#include "engine/animation/animator.h"

#include "engine/animation/curve.h"
#include "engine/drawing/sprite.h"
#include "test_atlas.h"

namespace hearthward {
namespace {

struct Animation : AtlasTest {
    Animation() {
        animator.On("hit", [this] { ++hits; });
        animator.event_finished.Add([this] { ++endings; });
    }

    // Declared first because the next two initialisers add their components to it.
    SceneObject& object = CreateObject("figure");
    Sprite& sprite = object.Add<Sprite>();
    Animator& animator = object.Add<Animator>();
    int hits = 0;
    int endings = 0;
};

TEST_F(Animation, ALoopRaisesItsEventEachRoundAtTheAnimatorsSpeed) {
    animator.speed = 2;
    for (int frame = 0; frame < 120; ++frame) {
        // Playing the state that already runs must not restart it: 120 frames at double speed
        // still give 4 hits.
        animator.Play("swing");
        RunFrames();
    }
    EXPECT_EQ(hits, 4);
    EXPECT_EQ(endings, 0);
}

TEST_F(Animation, AHandlerThatStopsTheClipEndsItsEvents) {
    animator.On("stop", [this] { animator.Stop(); });
    // One step can pass both events and the end, so stopping at the first must drop the hit and
    // the ending.
    animator.AddMotion("brief", {.length = 0.01f, .events = {{0, "stop"}, {0.005f, "hit"}}});
    animator.Play("brief");
    RunFrames(2);
    EXPECT_EQ(hits + endings, 0);
}

TEST_F(Animation, AParkedStateResumesWithoutRepeatingItsEvents) {
    animator.Play("fall");
    RunSeconds(0.7f);
    const float parkedAt = animator.NormalizedTime();
    animator.Play("run/n");
    RunSeconds(2);

    // The event was passed before the state was parked, so hits stays at 1 and the last 0.4
    // seconds bring just the ending.
    animator.PlayFrom("fall", parkedAt);
    EXPECT_EQ(sprite.SpriteName(), "b");
    RunSeconds(0.4f);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(Animation, FlagsTriggersAndEndingsLeadFromStateToState) {
    const Curve rise = Curve::Linear({{0, 0}, {1, 10}});
    animator.AddMotion("rise", {.length = 1, .pose = [&](SceneObject& it, float time) {
                                    it.localPosition.y = rise.Evaluate(time);
                                }});
    animator.AddTransition({.from = "swing", .to = "rise", .parameter = "up"});
    // Without a parameter the transition waits for the end of the clip; the one below names no
    // source and so leaves from run/n too.
    animator.AddTransition({.from = "rise", .to = "run/n"});
    animator.AddTransition({.to = "fall", .parameter = "dead"});
    animator.Play("swing");

    animator.SetBool("up", true);
    RunSeconds(0.25f);
    EXPECT_NEAR(object.localPosition.y, 2.5, 0.01);
    RunSeconds(1);
    EXPECT_EQ(animator.State(), "run/n");
    animator.SetTrigger("dead");
    RunFrames();
    EXPECT_EQ(animator.State(), "fall");
}

TEST_F(Animation, TheHeadingPicksTheFacingAndTheWestIsMirrored) {
    animator.hasFacings = true;
    animator.Play("run");
    // 270 is the same heading as -90 and so is mirrored, while -175 is 5 degrees from 180 and is
    // not.
    for (const auto& [heading, frame, isMirrored] : {std::tuple{80.0f, "b", false},
                                                     {-100.0f, "b", true},
                                                     {270.0f, "b", true},
                                                     {-175.0f, "red", false}}) {
        object.localRotation.y = heading;
        RunFrames();
        EXPECT_EQ(sprite.SpriteName(), frame) << heading;
        EXPECT_EQ(sprite.flipX, isMirrored) << heading;
    }
}

}  // namespace
}  // namespace hearthward
