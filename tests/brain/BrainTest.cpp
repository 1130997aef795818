/*
 * Tests how a brain chooses a path through its tree of behaviors, runs the leaf of that path, and
 * is built from genomes, copies and definition texts. A simulation step is three calls in a fixed
 * order: ComputeUtilities evaluates the utility polynomials, SelectBehavior picks the path from
 * the results, and Step switches activations and runs the leaf. The path tests log the activation
 * calls, so their order can be compared as text. Genomes and utility vectors list the behaviors in
 * pre-order, each parent before its children.
 */
#include "brain/Brain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BrainTestSupport.h"
#include "brain/BrainError.h"
#include "brain/TurnBehavior.h"
#include "brain/Genome.h"
#include "brain/LirraBrainGenes.h"
#include "foundations/Random.h"
#include "hardware/DCMotor.h"
#include "hardware/Motors.h"
#include "hardware/Sensors.h"

namespace vantu {
namespace {

// Writes "+name" on activation and "-name" on deactivation.
class TRecordingBehavior : public TBehavior {
public:
  // The log is held by reference and must outlive the behavior. The utility starts at the constant
  // 0, so the behavior can be evaluated before a test sets another.
  TRecordingBehavior(const std::string& name, std::vector<std::string>& log) : log_(log) {
    Name = name;
    UtilityFunction = testing::ConstantPolynomial(0.0);
  }
  void Activate() override {
    TBehavior::Activate();
    log_.push_back("+" + Name);
  }
  void Deactivate() override {
    TBehavior::Deactivate();
    log_.push_back("-" + Name);
  }

private:
  std::vector<std::string>& log_;
};

// Replaces the polynomial only; the Utility value follows at the next ComputeUtilities.
void SetUtility(TBehavior& behavior, double utility) {
  behavior.UtilityFunction = testing::ConstantPolynomial(utility);
}

// Top level A (A1, A2, A3) and B (B1); utilities are set per step to choose a path.
class BrainPathTest : public ::testing::Test {
protected:
  void SetUp() override {
    auto a = std::make_unique<TRecordingBehavior>("A", log_);
    for (const char* name : {"A1", "A2", "A3"})
      a->SubBehaviors->Add(std::make_unique<TRecordingBehavior>(name, log_));
    auto b = std::make_unique<TRecordingBehavior>("B", log_);
    b->SubBehaviors->Add(std::make_unique<TRecordingBehavior>("B1", log_));
    brain_.Behaviors->Add(std::move(a));
    brain_.Behaviors->Add(std::move(b));
  }

  TBehavior& Top(int i) { return brain_.Behaviors->Item(i); }

  // One simulation step along path, which the utilities are set to select.
  std::vector<std::string> StepAlong(const std::vector<int>& path, double timeStep = 0.1) {
    // Sets both top behaviors and their children anew, so nothing is left over from the path of
    // the step before.
    for (int i = 1; i <= 2; ++i) {
      SetUtility(Top(i), i == path[0] ? 1.0 : 0.0);
      for (int j = 1; j <= Top(i).SubBehaviors->Count(); ++j) {
        // The size is tested before path[1] is read, so a path of one index is allowed.
        const bool chosen = i == path[0] && path.size() > 1 && j == path[1];
        SetUtility(Top(i).SubBehaviors->Item(j), chosen ? 1.0 : 0.0);
      }
    }
    log_.clear();
    brain_.ComputeUtilities();
    brain_.SelectBehavior();
    brain_.Step(motors_, timeStep, random_);
    return log_;
  }

  // Declared before brain_ and so destroyed after it, because the behaviors the brain owns refer
  // to this log.
  std::vector<std::string> log_;
  TBrain brain_;
  TMotors motors_;
  TRandom random_;
};

// Two paths are compared from the top, and switching starts at the first depth where they differ.
// Going from {1, 2} to {1, 3} touches the leaves alone, while going from {1, 3} to {2, 1} leaves A
// and A3 before it enters B and B1. The first step activates just the leaf, yet A is still
// deactivated when its branch is left.
TEST_F(BrainPathTest, SwitchesActivationsFromTheFirstDifferingDepth) {
  using TLog = std::vector<std::string>;
  struct TCase {
    std::vector<int> path;
    TLog expected;
  };
  const std::vector<TCase> steps = {
      {{1, 2}, TLog{"+A2"}},                     // first step: the leaf only
      {{1, 2}, TLog{}},                          // no change
      {{1, 3}, TLog{"-A2", "+A3"}},              // A stays active without a new call
      {{2, 1}, TLog{"-A", "-A3", "+B", "+B1"}},  // shallowest first
      {{1, 1}, TLog{"-B", "-B1", "+A", "+A1"}},
  };
  for (std::size_t s = 0; s < steps.size(); ++s) {
    EXPECT_EQ(StepAlong(steps[s].path), steps[s].expected) << "step " << s + 1;
    EXPECT_EQ(brain_.CurrentLeaf(), brain_.LastLeaf);
  }
  // Drops the entries of the last step, so that what remains comes from DeactivateAll, which also
  // works from the top down.
  log_.clear();
  brain_.DeactivateAll();
  EXPECT_EQ(log_, (TLog{"-A", "-A1"}));
}

TEST_F(BrainPathTest, OnlyTheLeafAccumulatesTime) {
  StepAlong({2, 1});
  StepAlong({2, 1});
  StepAlong({1, 1});
  // Ends the activation of A1, which was still running; B1 was ended by the switch in the third
  // step.
  brain_.DeactivateAll();
  TBehavior& b1 = Top(2).SubBehaviors->Item(1);
  // B1 ran for two steps of 0.1. Its parent B was on the path just as long but gets no time, so
  // summing over the tree counts no step twice.
  EXPECT_DOUBLE_EQ(b1.TotalActiveTime, 0.2);
  EXPECT_FALSE(b1.Active);
  EXPECT_EQ(Top(2).ActivationTime, 0.0);
  EXPECT_EQ(Top(2).TotalActiveTime, 0.0);
  EXPECT_DOUBLE_EQ(Top(1).SubBehaviors->Item(1).TotalActiveTime, 0.1);
  EXPECT_EQ(Top(1).TotalActiveTime, 0.0);
}

// A later behavior must be strictly better to win: 0.3, 0.7, 0.7 gives 2 and three equal values
// give 1. There is no threshold at zero, so a lone behavior with -5.0 is still chosen.
TEST(BrainTest, SelectionPrefersTheFirstOfEqualUtilities) {
  struct TCase {
    std::vector<double> utilities;
    int expected;
  };
  const std::vector<TCase> cases = {
      {{0.3, 0.7, 0.7}, 2}, {{0.7, 0.7, 0.7}, 1}, {{-5.0}, 1}, {{-2.0, -1.0, -3.0}, 2}};
  for (const TCase& c : cases) {
    TBrain brain;
    for (double u : c.utilities) brain.Behaviors->Add(testing::MakeBehavior("B", u));
    brain.ComputeUtilities();
    brain.SelectBehavior();
    ASSERT_EQ(brain.ActivePath.Count(), 1);
    EXPECT_EQ(brain.ActivePath.Elements(1), c.expected);
    // Compares addresses: the active list refers to the brain's own behaviors, not to copies.
    EXPECT_EQ(brain.ActiveBehaviors.Item(1), &brain.Behaviors->Item(c.expected));
  }
}

// Whether the path has changed is decided by name. The second selection picks the other Twin, but
// the step sees the same name, logs no switch and keeps the first Twin as LastLeaf. Siblings that
// are meant to take turns therefore need different names.
TEST(BrainTest, BehaviorsOfEqualNamesCountAsTheSame) {
  TRandom random;
  std::vector<std::string> log;
  TBrain brain;
  brain.Behaviors->Add(std::make_unique<TRecordingBehavior>("Twin", log));
  brain.Behaviors->Add(std::make_unique<TRecordingBehavior>("Twin", log));
  TMotors motors;
  brain.ComputeUtilities();
  brain.SelectBehavior();
  brain.Step(motors, 0.1, random);
  SetUtility(brain.Behaviors->Item(2), 1.0);
  brain.ComputeUtilities();
  brain.SelectBehavior();
  brain.Step(motors, 0.1, random);
  EXPECT_EQ(log, std::vector<std::string>{"+Twin"});
  EXPECT_EQ(brain.LastLeaf, &brain.Behaviors->Item(1));
}

TEST(BrainTest, AMotorLeafDrivesTheMotorsAndACognitiveLeafDoesNot) {
  TRandom random;
  TMotors motors;
  for (int i = 0; i < 2; ++i) {
    auto motor = TDCMotor::Create();
    // With a maximum of 1.0 the control signals used here read back unchanged as voltages.
    motor->MaximumVoltage = 1.0;
    motors.Add(std::move(motor));
  }
  TBrain brain;
  auto turn = testing::MakeBehavior<TTurnBehavior>("Turn", 0.0);
  turn->LeftMotorOutput = 0.5;
  turn->RightMotorOutput = -0.5;
  brain.Behaviors->Add(std::move(turn));
  brain.Behaviors->Add(testing::MakeBehavior<TCognitiveBehavior>("Think", 0.0));
  auto voltage = [&](int i) { return dynamic_cast<TDCMotor&>(*motors.GetMotor(i)).Voltage; };

  brain.ComputeUtilities();
  brain.SelectBehavior();
  brain.Step(motors, 0.1, random);
  EXPECT_EQ(voltage(1), 0.5);
  EXPECT_EQ(voltage(2), -0.5);

  SetUtility(brain.Behaviors->Item(2), 1.0);
  // A mark that neither output of the turn behavior would leave. It is still there after the step,
  // which shows that the cognitive leaf sent nothing, although its activation time was counted.
  motors.GetMotor(1)->SetControlSignal(0.25);
  brain.ComputeUtilities();
  brain.SelectBehavior();
  brain.Step(motors, 0.1, random);
  EXPECT_EQ(voltage(1), 0.25);
  EXPECT_DOUBLE_EQ(brain.Behaviors->Item(2).ActivationTime, 0.1);
}

// An empty brain goes through the whole cycle without failing and ends with null leaves.
TEST(BrainTest, ABrainWithoutBehaviorsSelectsNothing) {
  TRandom random;
  TBrain brain;
  TMotors motors;
  brain.ComputeUtilities();
  brain.SelectBehavior();
  brain.Step(motors, 0.1, random);
  brain.DeactivateAll();
  EXPECT_EQ(brain.CurrentLeaf(), nullptr);
  EXPECT_EQ(brain.LastLeaf, nullptr);
}

// Top level A (A1 with one state variable, A2 with two) and B; levels 1 and 2.
std::unique_ptr<TBrain> GenomeBrain() {
  auto brain = TBrain::Create();
  auto a = testing::MakeBehavior("A", 1.0);
  a->SetLevel(1);
  auto a1 = testing::MakeBehavior("A1", 2.0);
  a1->StateVariables->Add(TInternalAbstractVariable::Create());
  auto a2 = testing::MakeBehavior("A2", 3.0);
  a2->StateVariables->Add(TInternalAbstractVariable::Create());
  a2->StateVariables->Add(TInternalAbstractVariable::Create());
  a1->SetLevel(2);
  a2->SetLevel(2);
  a->SubBehaviors->Add(std::move(a1));
  a->SubBehaviors->Add(std::move(a2));
  brain->Behaviors->Add(std::move(a));
  auto b = testing::MakeBehavior("B", 4.0);
  b->SetLevel(1);
  brain->Behaviors->Add(std::move(b));
  return brain;
}

TEST(BrainTest, UtilitiesGenesAndDescriptionFollowThePreOrder) {
  TRandom random;
  auto brain = GenomeBrain();
  brain->ComputeUtilities();
  EXPECT_EQ(brain->UtilityVector().ToText(','), "1.0000 , 2.0000 , 3.0000 , 4.0000");

  random.Seed = 99;
  TGenome genome;
  // The number of state variables sets the size of each polynomial: at degree 2, A1 with one
  // variable gets 3 terms and A2 with two gets 6.
  brain->BuildGenome(genome, 2, 1.0, random);
  ASSERT_EQ(genome.GetNumberOfGenes(), 4);
  const std::vector<int> termCounts = {1, 3, 6, 1};  // (N + 2 choose 2) for N = 0, 1, 2, 0
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(dynamic_cast<TLirraGene&>(genome.GetGene(k)).Polynomial->Terms.Count(),
              termCounts[k - 1]);
  }

  brain->ApplyGenome(genome);
  const TBehavior& a = brain->Behaviors->Item(1);
  const std::vector<const TBehavior*> preOrder = {
      &a, &a.SubBehaviors->Item(1), &a.SubBehaviors->Item(2), &brain->Behaviors->Item(2)};
  for (int k = 1; k <= 4; ++k) {
    const TPolynomial& gene = *dynamic_cast<TLirraGene&>(genome.GetGene(k)).Polynomial;
    EXPECT_EQ(preOrder[k - 1]->UtilityFunction->Text, gene.Text) << "behavior " << k;
    // Equal text at different addresses: the brain keeps copies, so later changes to the genome
    // leave its behaviors alone.
    EXPECT_NE(preOrder[k - 1]->UtilityFunction.get(), &gene);
  }

  std::vector<std::string> lines;
  brain->Describe(lines);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], a.UtilityFunction->Text + " A");
  EXPECT_EQ(lines[1], " " + a.SubBehaviors->Item(1).UtilityFunction->Text + " A1");
  // The indent in the description is Level - 1 spaces and does not follow the depth in the tree. B
  // stays at the top, yet with Level 3 it is indented by two.
  brain->Behaviors->Item(2).SetLevel(3);
  lines.clear();
  brain->Describe(lines);
  EXPECT_EQ(lines[3], "  " + brain->Behaviors->Item(2).UtilityFunction->Text + " B");
}

// With 500 variables and degree 2, B alone needs 502 * 501 / 2 = 125751 terms. The unchanged seed
// and the empty genome show that the size is checked before anything is drawn or added. At degree
// 1 the same behavior needs 501 terms, and the genome is built.
TEST(BrainTest, AGenomeOfMoreThanAHundredThousandTermsIsRefusedBeforeAnyDraw) {
  TRandom random;
  auto brain = GenomeBrain();
  auto& many = brain->Behaviors->Item(2);
  for (int i = 1; i <= 500; ++i) many.StateVariables->Add(TInternalAbstractVariable::Create());
  random.Seed = 5;
  TGenome genome;
  EXPECT_THROW(brain->BuildGenome(genome, 2, 1.0, random), EBrainDefinitionError);  // 502 choose 2
  EXPECT_EQ(genome.GetNumberOfGenes(), 0);
  EXPECT_EQ(random.Seed, 5u);
  brain->BuildGenome(genome, 1, 1.0, random);
  EXPECT_EQ(genome.GetNumberOfGenes(), 4);
}

TEST(BrainTest, ApplyingAShortGenomeFails) {
  TRandom random;
  auto brain = GenomeBrain();
  TGenome genome;
  // One gene for a brain of four behaviors: ApplyGenome needs a gene for each of them.
  genome.AddGene(TLirraGene::Create(0, 1, 1.0, random));
  EXPECT_THROW(brain->ApplyGenome(genome), EAssertionFailed);
}

TEST(BrainTest, CopySharesNothingAndStartsWithoutPathOrHormoneLevels) {
  TRandom random;
  auto brain = GenomeBrain();
  auto hormone = THormone::Create();
  hormone->Name = "Fear";
  hormone->Level = 1.0;
  brain->Hormones->Add(std::move(hormone));
  TMotors motors;
  brain->ComputeUtilities();
  brain->SelectBehavior();
  // Gives the original a path, a last leaf and running time, without which the checks for a fresh
  // copy would prove nothing. B is the one that ran, as its utility 4 beats the 1 of A.
  brain->Step(motors, 0.1, random);

  auto copy = brain->Copy();
  EXPECT_EQ(copy->Hormones->Item(1).Level, 0.0);
  EXPECT_EQ(copy->ActivePath.Count(), 0);
  EXPECT_EQ(copy->LastLeaf, nullptr);
  EXPECT_EQ(copy->CurrentLeaf(), nullptr);
  const TBehavior& copiedB = copy->Behaviors->Item(2);
  EXPECT_FALSE(copiedB.Active);
  EXPECT_EQ(copiedB.ActivationTime, 0.0);
  EXPECT_EQ(copiedB.Level, 1);
  EXPECT_EQ(copy->Behaviors->Item(1).SubBehaviors->Item(2).StateVariables->Count(), 2);

  // Changes the original after copying. The copy still computes 4.0 for B and keeps the name A1,
  // so neither polynomials nor sub-behaviors are shared.
  SetUtility(brain->Behaviors->Item(2), -7.0);
  brain->Behaviors->Item(1).SubBehaviors->Item(1).Name = "Renamed";
  copy->ComputeUtilities();
  EXPECT_EQ(copiedB.Utility, 4.0);
  EXPECT_EQ(copy->Behaviors->Item(1).SubBehaviors->Item(1).Name, "A1");
}

TEST(BrainTest, LoadBuildsHormonesAndTheLastBehaviorList) {
  const TObjectDefinition definition = testing::DefinitionFromText(R"(
object Brain: TBrain
  object Unused: TBehaviorList
    object X: TBehavior
    end
  end
  object Glands: THormones
    object Fear: THormone
      MinimumLevel = -1
      MaximumLevel = 2.5
    end
  end
  object Behaviors: TBehaviorList
    Level = 1
    object Avoid: TCognitiveBehavior
      object Subs: TBehaviorList
        Level = 2
        object Turn: TTurnBehavior
        end
      end
    end
    object Idle: TMotorBehavior
    end
  end
  object Ignored: TPolynomial
  end
end
)");
  // Of the two behavior lists the later one is used, so X is dropped, and the stray polynomial is
  // passed over. A list hands its Level to the behaviors in it, and a list nested in a behavior
  // becomes its sub-behaviors.
  TBrain brain;
  brain.LoadFromDefinition(definition);
  ASSERT_EQ(brain.Hormones->Count(), 1);
  EXPECT_EQ(brain.Hormones->Item(1).Name, "Fear");
  EXPECT_EQ(brain.Hormones->Item(1).MinimumLevel, -1.0);
  EXPECT_EQ(brain.Hormones->Item(1).MaximumLevel, 2.5);
  // The level starts at 0, not at the minimum of -1.
  EXPECT_EQ(brain.Hormones->Item(1).Level, 0.0);
  ASSERT_EQ(brain.Behaviors->Count(), 2);
  const TBehavior& avoid = brain.Behaviors->Item(1);
  EXPECT_EQ(avoid.Name, "Avoid");
  EXPECT_EQ(avoid.Level, 1);
  ASSERT_EQ(avoid.SubBehaviors->Count(), 1);
  EXPECT_EQ(avoid.SubBehaviors->Item(1).Level, 2);
  EXPECT_NE(dynamic_cast<const TTurnBehavior*>(&avoid.SubBehaviors->Item(1)), nullptr);
  // A plain motor behavior has no outputs of its own, unlike the wandering behavior, which has
  // two.
  EXPECT_EQ(dynamic_cast<const TMotorBehavior&>(brain.Behaviors->Item(2)).MotorOutputs.Length(), 0);
}

TEST(BrainTest, LoadRejectsBrainsThatCannotWork) {
  struct TCase {
    const char* what;
    const char* body;
    const char* message;
  };
  const std::vector<TCase> cases = {
      {"no behavior list", "", "Brain Brain holds no behavior"},
      {"empty list", "object L: TBehaviorList\nend\n", "Brain Brain holds no behavior"},
      {"a hormone in the list", "object L: TBehaviorList\nobject H: THormone\nend\nend\n",
       "Class THormone cannot be used in object L"},
      {"an unknown class", "object L: TBehaviorList\nobject H: TDancing\nend\nend\n",
       "Class TDancing not found"},
      {"a level deeper than any tree",
       "object L: TBehaviorList\nLevel = 2000000000\nobject T: TTurnBehavior\nend\nend\n",
       "Behavior list L has Level 2000000000; at most 1000 is allowed"},
  };
  // Each body is wrapped in a brain block of its own, and the whole message is compared, so the
  // object, class or level it names must be right too.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TObjectDefinition definition =
        testing::DefinitionFromText(std::string("object Brain: TBrain\n") + c.body + "end\n");
    TBrain brain;
    try {
      brain.LoadFromDefinition(definition);
      // Without this a definition that loads by mistake would let the case pass unnoticed.
      ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace vantu
