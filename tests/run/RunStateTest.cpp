#include "run/RunState.h"

#include <gtest/gtest.h>

namespace vantu {
namespace {

struct TStateRow {
  TRunState State;
  bool Initialize, Run, Pause, End, Inspect, Close, StopReplay;
};

// Which buttons each state of the evolution window enables.
const TStateRow stateTable[] = {
    {TRunState::Idle, true, false, false, false, false, true, false},
    {TRunState::Initialized, false, true, false, false, false, false, false},
    {TRunState::Running, false, false, true, false, false, false, false},
    {TRunState::Pausing, false, false, false, false, false, false, false},
    {TRunState::Paused, false, true, false, true, true, false, false},
    {TRunState::Inspecting, false, false, false, false, false, false, true},
};

TEST(RunStateTest, EnabledActionsOfEveryState) {
  for (const TStateRow& row : stateTable) {
    SCOPED_TRACE(static_cast<int>(row.State));
    const TRunActions actions = EnabledActions(row.State);
    EXPECT_EQ(actions.Initialize, row.Initialize);
    EXPECT_EQ(actions.Run, row.Run);
    EXPECT_EQ(actions.Pause, row.Pause);
    EXPECT_EQ(actions.End, row.End);
    EXPECT_EQ(actions.Inspect, row.Inspect);
    EXPECT_EQ(actions.Close, row.Close);
    EXPECT_EQ(actions.StopReplay, row.StopReplay);
  }
}

}  // namespace
}  // namespace vantu
