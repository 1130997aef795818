#include "agent/Robot.h"

#include <mutex>

#include "brain/BrainClasses.h"
#include "brain/BrainError.h"
#include "definitions/FileReader.h"
#include "brain/MutationParameters.h"
#include "hardware/HardwareClasses.h"
#include "hardware/HardwareError.h"

namespace vantu {

namespace {

template <class TError>
[[noreturn]] void RethrowNamingFile(const TError& error, const std::string& fileName) {
  throw TError(fileName + ": " + error.what());
}

}  // namespace

TRobot::~TRobot() {
  // Brain, body, then genome.
  Brain.reset();
  Body.reset();
  Genome.Clear();
}

TRobot::TRobot(const TRobot& source)
    : TAgent(source),
      Brain(source.Brain ? source.Brain->Copy() : nullptr),
      Body(source.Body ? source.Body->Copy() : nullptr) {}

std::unique_ptr<TRobot> TRobot::Create() { return std::make_unique<TRobot>(); }

std::unique_ptr<TRobot> TRobot::CreateCopy(const TRobot& source) {
  return std::make_unique<TRobot>(source);
}

std::unique_ptr<TAgent> TRobot::Copy() const { return CreateCopy(*this); }

void TRobot::LoadFromFile(const std::string& FileName) {
  RegisterComponentClasses();
  const TFileReader reader(FileName);
  if (reader.DefinitionCount() != 1) {
    throw ERobotError("Assertion failure: " + FileName + " holds " +
                      std::to_string(reader.DefinitionCount()) +
                      " top-level object blocks; a robot file holds exactly one, \"object <name>: "
                      "TRobot\" with a body block and a brain block inside, closed by \"end\"");
  }
  std::unique_ptr<TBody> body;
  std::unique_ptr<TBrain> brain;
  try {
    TComponentSlots()
        .Single<TBody>(ckBody, body)
        .Single<TBrain>(ckBrain, brain)
        .CreateFrom(*reader.Definition(1));
  } catch (const EBrainDefinitionError& error) {
    RethrowNamingFile(error, FileName);
  } catch (const ERobotHardwareError& error) {
    RethrowNamingFile(error, FileName);
  }
  if (!body) throw ERobotError(FileName + ": the robot has no body block");
  if (!brain) throw ERobotError(FileName + ": the robot has no brain block");
  Body = std::move(body);
  Brain = std::move(brain);
}

void TRobot::ApplyGenome() { RequireBrain().ApplyGenome(Genome); }

void TRobot::PrepareForSimulation() {
  TBody& body = RequireBody();
  TBrain& brain = RequireBrain();
  body.Reset();
  body.ConnectComponents();
  brain.LinkVariables(body.Sensors);
}

void TRobot::Move(const TArena& arena, double timeStep) { RequireBody().Move(arena, timeStep); }

void TRobot::Mutate(const TMutationParameters& parameters, TRandom& random) {
  Genome.Mutate(parameters, random);
}

std::vector<std::string> TRobot::DescribeBrain() const {
  std::vector<std::string> lines;
  RequireBrain().Describe(lines);
  return lines;
}

std::vector<TComponentDescription> TRobot::DescribeHardware() const {
  const TBody& body = RequireBody();
  std::vector<TComponentDescription> parts;
  for (int i = 1; i <= body.Sensors.Count(); ++i) {
    const TSensor& sensor = *body.Sensors.GetSensor(i);
    parts.push_back({"Sensor", sensor.Name, RegisteredClassName(sensor)});
  }
  for (int i = 1; i <= body.Motors.Count(); ++i) {
    const TMotor& motor = *body.Motors.GetMotor(i);
    parts.push_back({"Motor", motor.Name, RegisteredClassName(motor)});
  }
  if (body.EnergySource) {
    parts.push_back(
        {"EnergySource", body.EnergySource->Name, RegisteredClassName(*body.EnergySource)});
  }
  return parts;
}

TBody& TRobot::RequireBody() const {
  if (!Body) throw ERobotError("The robot " + Name + " has no body");
  return *Body;
}

TBrain& TRobot::RequireBrain() const {
  if (!Brain) throw ERobotError("The robot " + Name + " has no brain");
  return *Brain;
}

void RegisterRobotClasses() {
  RegisterClass<TAgent>("TAgent");
  RegisterClass<TRobot>("TRobot");
}

void RegisterComponentClasses() {
  static std::once_flag registered;
  std::call_once(registered, [] {
    RegisterRobotHardwareClasses();
    RegisterBrainClasses();
    RegisterRobotClasses();
  });
}

}  // namespace vantu
