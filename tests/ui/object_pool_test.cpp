/*
 * Tests a pool that builds copies from a template, hands them out and takes them back. Each copy
 * carries a PoolObject marker, through which it finds its way home even when the caller holds only
 * the scene object. The fixture numbers copies as they are made, so names and the counter show
 * whether a copy was reused or new. Between them the tests cover order, reparenting, both ways of
 * hiding a pooled copy, and the lifetimes of copies and pool.
 */
#include "ui/object_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold {
namespace {

struct PoolFixture {
    Scene scene;
    SceneObject& canvas = scene.CreateObject("canvas");
    SceneObject& below = CreateFilling(canvas, "below").Object();
    SceneObject& shelf = CreateFilling(canvas, "shelf").Object();
    // Counts template calls and supplies the next name: after four copies it is 4 and the next one
    // becomes "note4".
    int made = 0;
    // A note label: a small element with a label, numbered by creation.
    ObjectTemplate note = [this](Scene&, SceneObject* parent) -> SceneObject& {
        RectTransform& rt =
            CreateElement(*parent, "note" + std::to_string(made++), {0, 0}, {5, 7}, {40, 40});
        rt.Object().AddComponent<Label>();
        rt.Object().AddComponent<Image>();
        return rt.Object();
    };
    PoolFixture() {
        canvas.AddComponent<Canvas>();
        below.AddComponent<Image>();
        scene.FinishBuild();
    }
    static std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
        std::vector<std::string> names;
        for (const SceneObject* o : objects) names.push_back(o->Name());
        return names;
    }
};

TEST(ObjectPool, HandsOutItsCopiesInCreationOrderAndGrowsOnlyWhenEmpty) {
    PoolFixture f;
    ObjectPool pool(f.note, 4, &f.shelf);
    EXPECT_EQ(f.made, 4);
    for (PoolObject* p : pool.PoolObjects()) {
        EXPECT_TRUE(p->isInPool);
        EXPECT_FALSE(p->Object().ActiveSelf());
    }
    std::vector<SceneObject*> out;
    for (int i = 0; i < 5; ++i) {
        bool instantiated = false;
        out.push_back(&pool.GetObject(instantiated));
        // Four copies were made up front, so only the fifth request, i == 4, has to build one.
        EXPECT_EQ(instantiated, i == 4) << i;
        EXPECT_TRUE(out.back()->ActiveSelf());
        EXPECT_EQ(out.back()->Parent(), &f.shelf);
    }
    EXPECT_EQ(PoolFixture::Names(out),
              (std::vector<std::string>{"note0", "note1", "note2", "note3", "note4"}));

    pool.ReturnObjectToPool(*out[2]->GetComponent<PoolObject>());
    pool.ReturnObjectToPool(*out[2]->GetComponent<PoolObject>());  // again: harmless
    // The other four are still out, so the pool has just this one to give.
    EXPECT_EQ(&pool.GetObject(), out[2]);
    pool.ReturnAllObjectsToPool();
    std::vector<SceneObject*> again;
    for (int i = 0; i < 5; ++i) again.push_back(&pool.GetObject());
    // Handing out follows creation order, not the order of return, so the same sequence comes
    // back.
    EXPECT_EQ(again, out);
    EXPECT_EQ(f.made, 5);
}

TEST(ObjectPool, CopiesMoveUnderTheirTakerAndComeBackKeepingTheirLayout) {
    PoolFixture f;
    ObjectPool pool(f.note, 1, &f.shelf);
    SceneObject& slot = CreateElement(f.canvas, "slot", {0, 0}, {300, 300}, {100, 100}).Object();
    Label* label = pool.GetObject<Label>(&slot);
    ASSERT_NE(label, nullptr);
    SceneObject& copy = label->Object();
    EXPECT_EQ(copy.Parent(), &slot);
    // The copy keeps its own offset {5, 7} inside the new parent: 300 + 5 and 300 + 7, with its
    // size of 40 by 40 unchanged.
    EXPECT_EQ(copy.GetComponent<RectTransform>()->CanvasBounds(), (Rect{305, 307, 40, 40}));

    ObjectPool::ReturnObjectToPool(copy);  // through its marker
    EXPECT_EQ(copy.Parent(), &f.shelf);
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(copy.GetComponent<RectTransform>()->anchoredPosition, (Vec2{5, 7}));

    LogCapture log;
    // The slot has no marker, so the call logs and leaves it as it was.
    ObjectPool::ReturnObjectToPool(slot);
    EXPECT_TRUE(log.Contains("[ObjectPool] Object slot does not belong to any pool"));
    EXPECT_TRUE(slot.ActiveSelf());
}

TEST(ObjectPool, InGroupOpacityModePooledCopiesStayActiveButInvisibleAndLetTapsThrough) {
    PoolFixture f;
    ObjectPool pool(f.note, 1, &f.shelf, PoolBehaviour::GroupOpacity);
    // In this mode the marker holds the copy's GroupOpacity, which hides the copy in place of
    // deactivation.
    PoolObject& marker = *pool.PoolObjects().front();
    SceneObject& copy = marker.Object();
    EXPECT_TRUE(copy.ActiveSelf());
    ASSERT_EQ(marker.canvasGroup, copy.GetComponent<GroupOpacity>());
    EXPECT_FLOAT_EQ(marker.canvasGroup->opacity, 0);
    // The point lies inside the copy, which spans 5 to 45 across and 7 to 47 down. While pooled,
    // it lets the hit pass to the filling image underneath.
    EXPECT_EQ(HitTest(f.scene, {20, 20}).target, &f.below);

    pool.GetObject();
    EXPECT_FLOAT_EQ(marker.canvasGroup->opacity, 1);
    EXPECT_TRUE(marker.canvasGroup->interactive);
    EXPECT_EQ(HitTest(f.scene, {20, 20}).target, &copy);
}

TEST(ObjectPool, DestroyedCopiesLeaveThePoolAndMarkersOutliveIt) {
    PoolFixture f;
    auto pool = std::make_unique<ObjectPool>(f.note, 2, &f.shelf);
    SceneObject& doomed = CreateFilling(f.canvas, "doomed").Object();
    pool->GetObject(&doomed);
    f.scene.Destroy(doomed);  // the copy goes with the parent it was given
    f.scene.RunFrame(0.016f);
    // The pool must forget the destroyed copy; keeping its marker would leave a dangling pointer
    // in the list.
    EXPECT_EQ(pool->PoolObjects().size(), 1u);
    bool instantiated = false;
    pool->GetObject(instantiated);
    // The second of the two original copies is still free, so nothing is built.
    EXPECT_FALSE(instantiated);

    pool->DestroyAllObjects();
    f.scene.RunFrame(0.016f);
    EXPECT_EQ(f.shelf.ChildCount(), 0u);
    EXPECT_TRUE(pool->PoolObjects().empty());
    // An emptied pool stays usable: with no copies left it calls the template a third time, which
    // makes "note2".
    pool->GetObject(instantiated);
    EXPECT_TRUE(instantiated);

    SceneObject& survivor = f.shelf.Child(0);
    pool.reset();
    LogCapture log;
    // The marker is still on the copy but must no longer reach the destroyed pool, so the copy
    // counts as belonging to none.
    ObjectPool::ReturnObjectToPool(survivor);  // its pool is gone
    EXPECT_TRUE(log.Contains("[ObjectPool] Object note2 does not belong to any pool"));
}

TEST(ObjectPool, APoolContainerIsAnInactiveEmptyObject) {
    PoolFixture f;
    SceneObject& container = ObjectPool::CreatePoolContainer(&f.shelf, "pool");
    EXPECT_EQ(container.Name(), "pool");
    EXPECT_EQ(container.Parent(), &f.shelf);
    EXPECT_FALSE(container.ActiveSelf());
    EXPECT_EQ(container.ChildCount(), 0u);
    EXPECT_EQ(container.ComponentCount(), 0u);
}

}  // namespace
}  // namespace Fenwold
