#include "run/SensorState.h"

#include "agent/Robot.h"
#include "run/Checkpoint.h"
#include "run/CheckpointLines.h"

namespace vantu {

namespace {

// Far beyond any sensor's readings; keeps a damaged size from asking for endless memory.
constexpr std::int64_t maximumReadings = 10'000'000;
constexpr std::int64_t maximumVectorLength = 1000;

std::array<TVector*, 4> PoseOf(TSensor& sensor) {
  return {&sensor.AbsolutePosition, &sensor.RelativePosition, &sensor.RelativeDirection,
          &sensor.AbsoluteDirection};
}

TMatrix ReadReadings(TCheckpointLines& lines) {
  const std::vector<std::string_view> words = lines.Words();
  if (words.size() < 2) lines.Fail("the readings' rows and columns expected");
  const auto rows = lines.Integer(words[0], 0, maximumReadings);
  const auto columns = lines.Integer(words[1], 0, maximumReadings);
  if (rows * columns > maximumReadings ||
      words.size() != 2 + static_cast<std::size_t>(rows * columns)) {
    lines.Fail("rows x columns readings expected");
  }
  TMatrix readings(static_cast<int>(rows), static_cast<int>(columns));
  std::size_t next = 2;
  for (int i = 1; i <= rows; ++i) {
    for (int j = 1; j <= columns; ++j) readings.Elements(i, j) = lines.Real(words[next++]);
  }
  return readings;
}

std::array<TVector, 4> ReadPose(TCheckpointLines& lines) {
  const std::vector<std::string_view> words = lines.Words();
  std::array<TVector, 4> pose;
  std::size_t next = 0;
  for (TVector& vector : pose) {
    if (next >= words.size()) lines.Fail("four vectors expected");
    const auto length = lines.Integer(words[next++], 0, maximumVectorLength);
    if (words.size() - next < static_cast<std::size_t>(length)) lines.Fail("values missing");
    for (std::int64_t i = 0; i < length; ++i) vector.Append(lines.Real(words[next++]));
  }
  if (next != words.size()) lines.Fail("more values than four vectors hold");
  return pose;
}

}  // namespace

std::vector<TSensorState> SensorStatesOf(const TRobot& robot) {
  std::vector<TSensorState> states;
  const TSensors& sensors = robot.Body->Sensors;
  for (int i = 1; i <= sensors.Count(); ++i) {
    TSensor& sensor = *sensors.GetSensor(i);
    TSensorState state{sensor.Readings, {}};
    const std::array<TVector*, 4> pose = PoseOf(sensor);
    for (std::size_t k = 0; k < pose.size(); ++k) state.Pose[k] = *pose[k];
    states.push_back(std::move(state));
  }
  return states;
}

void ApplySensorStates(const std::vector<TSensorState>& states, TRobot& robot) {
  TSensors& sensors = robot.Body->Sensors;
  if (static_cast<std::size_t>(sensors.Count()) != states.size()) {
    throw ECheckpointError("The checkpoint holds " + std::to_string(states.size()) +
                           " sensors of a robot that has " + std::to_string(sensors.Count()));
  }
  for (int i = 1; i <= sensors.Count(); ++i) {
    TSensor& sensor = *sensors.GetSensor(i);
    const TSensorState& state = states[static_cast<std::size_t>(i - 1)];
    // The sensor reads into its own shape of readings; another shape would not fit it.
    if (state.Readings.Rows() != sensor.Readings.Rows() ||
        state.Readings.Columns() != sensor.Readings.Columns()) {
      throw ECheckpointError("The checkpoint's readings of sensor " + sensor.Name +
                             " do not have the sensor's shape");
    }
    const std::array<TVector*, 4> pose = PoseOf(sensor);
    for (std::size_t k = 0; k < pose.size(); ++k) {
      if (state.Pose[k].Length() != pose[k]->Length()) {
        throw ECheckpointError("The checkpoint's pose of sensor " + sensor.Name +
                               " does not fit the sensor");
      }
    }
    sensor.Readings = state.Readings;
    for (std::size_t k = 0; k < pose.size(); ++k) pose[k]->CopyFrom(state.Pose[k]);
  }
}

void AppendSensorStatesText(const std::vector<TSensorState>& states, std::string& text) {
  text += "Sensors " + std::to_string(states.size()) + '\n';
  for (const TSensorState& state : states) {
    const TMatrix& readings = state.Readings;
    text += std::to_string(readings.Rows()) + ' ' + std::to_string(readings.Columns());
    for (int i = 1; i <= readings.Rows(); ++i) {
      for (int j = 1; j <= readings.Columns(); ++j)
        text += ' ' + ExactText(readings.Elements(i, j));
    }
    text += '\n';
    std::string pose;
    for (const TVector& vector : state.Pose) {
      pose += (pose.empty() ? "" : " ") + std::to_string(vector.Length());
      for (const double value : vector.Values()) pose += ' ' + ExactText(value);
    }
    text += pose + '\n';
  }
}

std::vector<TSensorState> ReadSensorStatesText(TCheckpointLines& lines) {
  const auto count = lines.Integer(lines.Value("Sensors"), 0, maximumVectorLength);
  std::vector<TSensorState> states;
  for (std::int64_t i = 0; i < count; ++i) {
    TMatrix readings = ReadReadings(lines);
    states.push_back({std::move(readings), ReadPose(lines)});
  }
  return states;
}

}  // namespace vantu
