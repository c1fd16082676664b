/*
 * Checks a pool that hands out components by template and a service that lists ids by context,
 * both on assets which the tests define before using them.
 */
#include <gmock/gmock.h>

#include "sdk/id/IdService.h"
#include "sdk/pool/ComponentPool.h"
#include "support/Testing.h"

namespace sdk {
namespace {

using testing::ElementsAre;

TEST(ComponentPool, GrowsInBatchesAndGoesWithItsScene) {
  Assets::Define("templates/shot", "{}");
  Assets::Define("scenes/field", "{}");
  const Transform* shot = &Assets::Load<GameObject>("templates/shot").GetTransform();
  Scene& scene = Scenes::LoadNow("scenes/field");
  ComponentPoolDictionary<Transform> pools;
  pools.AddPool(0, shot);

  Transform* item = pools.GetItem(shot);
  // The pool starts with 0 items, so the first request has to make a batch; the item handed out is
  // the one named 10.
  EXPECT_EQ(item->GetGameObject().Path(), "field - Pool Container/shot Category/shot- 1 Pool/shot 10");
  item->SetParent(nullptr);
  // The item was moved out of the pool's container, and must still be accepted, switched off and
  // handed out again.
  pools.ReturnItemBackToPool(shot, *item);
  EXPECT_FALSE(item->GetGameObject().IsActiveSelf());
  EXPECT_EQ(pools.GetItem(shot), item);

  Scenes::UnloadNow(scene);
  // The items went with their scene, so there is nothing to hand out, but the pool is still known
  // and no error is logged. Only after ClearAllPools is the key missing, which accounts for the
  // single error.
  EXPECT_EQ(pools.GetItem(shot), nullptr);
  pools.ClearAllPools();
  EXPECT_EQ(pools.GetItem(shot), nullptr);
  EXPECT_THAT(test::TakeErrors(), ElementsAre(testing::HasSubstr("key not found")));
}

TEST(IdService, ListsParentsFirstAndMergesAutomatedContexts) {
  Assets::Define("config/sdk/id-config", R"({"type": "IdConfig", "contextList": [
    {"contextName": "A", "idList": ["a"], "subContextList": [{"contextName": "B", "idList": ["y", "z"]}]}]})");
  IdService::UpdateAutomatedIdContext("B", {"x", "y", "x"});
  IdService::UpdateAutomatedIdContext("C", {"c"});
  EXPECT_THAT(IdService::GetIds("A"), ElementsAre("a", "y", "x"));
  // No context in the config is called C, so the update alone has to make it known.
  EXPECT_THAT(IdService::GetIds("C"), ElementsAre("c"));
}

}  // namespace
}  // namespace sdk
