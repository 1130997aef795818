#include "definitions/ObjectContainer.h"

#include <gtest/gtest.h>

#include "definitions/DododozarObjects.h"

namespace vantu {
namespace {

struct TTracked : TDododozarObject {
  explicit TTracked(int& destroyed) : destroyed_(destroyed) {}
  ~TTracked() override { ++destroyed_; }
  int& destroyed_;
};

TEST(ObjectContainerTest, OwningContainerFreesItsObjectsOnClearAndDestruction) {
  int destroyed = 0;
  {
    TObjectContainer<TDododozarObject> container(true);
    EXPECT_EQ(container.Add(std::make_unique<TTracked>(destroyed)), 1);
    EXPECT_EQ(container.Add(std::make_unique<TTracked>(destroyed)), 2);
    container.Clear();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(container.Count(), 0);
    container.Add(std::make_unique<TTracked>(destroyed));
  }
  EXPECT_EQ(destroyed, 3);
}

TEST(ObjectContainerTest, AssignSharesReferencesAndTheCopyFreesNone) {
  int destroyed = 0;
  TTracked first(destroyed);
  TTracked second(destroyed);
  TObjectContainer<TDododozarObject> source;
  source.Add(&first);
  source.Add(&second);
  TObjectContainer<TDododozarObject> copy;
  copy.Assign(source);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.Item(1), &first);
  EXPECT_EQ(copy.Item(2), &second);
  EXPECT_EQ(copy.Item(0), nullptr);
  EXPECT_EQ(copy.Item(3), nullptr);
  copy.Clear();
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(source.Count(), 2);
}

TEST(ObjectContainerTest, ACopyOfAnOwningContainerLeavesTheObjectsToItsSource) {
  int destroyed = 0;
  auto source = std::make_unique<TObjectContainer<TDododozarObject>>(true);
  source->Add(std::make_unique<TTracked>(destroyed));
  TObjectContainer<TDododozarObject> copy(true);
  copy.Add(std::make_unique<TTracked>(destroyed));
  copy.Assign(*source);
  EXPECT_EQ(destroyed, 1);  // the copy's own object
  EXPECT_FALSE(copy.OwnsObjects());
  copy.Clear();
  EXPECT_EQ(destroyed, 1);
  source.reset();
  EXPECT_EQ(destroyed, 2);
}

}  // namespace
}  // namespace vantu
