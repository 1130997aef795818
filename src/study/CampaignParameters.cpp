#include "study/CampaignParameters.h"

#include <algorithm>

namespace vantu {

namespace {

const char* const randomStreamsKey = "random-streams";

bool IsSeedBox(const TParameterBox& box) { return box.Text == &TRunParameters::RandSeed; }

const TParameterBox* BoxNamed(const std::string& key) {
  for (const TParameterBox& box : ParameterBoxes) {
    if (!IsSeedBox(box) && CommandLineOptionName(box) == key) return &box;
  }
  return nullptr;
}

std::string KnownNames() {
  std::string names;
  for (const std::string& name : CampaignParameterNames()) {
    names += (names.empty() ? "" : ", ") + name;
  }
  return names;
}

void SetRandomStreams(const TCampaignSource& source, const toml::node& node,
                      TRunParameters& parameters) {
  try {
    parameters.RandomStreams = RandomStreamsFromName(node.value_exact<std::string>().value_or(""));
  } catch (const std::runtime_error&) {
    source.Refuse(node,
                  std::string(randomStreamsKey) + " must be \"shared\" or \"per-individual\"");
  }
}

}  // namespace

std::vector<std::string> CampaignParameterNames() {
  std::vector<std::string> names;
  for (const TParameterBox& box : ParameterBoxes) {
    if (!IsSeedBox(box)) names.push_back(CommandLineOptionName(box));
  }
  names.push_back(randomStreamsKey);
  return names;
}

void SetParameter(const TCampaignSource& source, const toml::node& node, const std::string& key,
                  TCondition& condition) {
  condition.KeyLines[key] = LineOf(node);
  if (key == randomStreamsKey) return SetRandomStreams(source, node, condition.Parameters);
  if (key == "rand-seed") {
    source.Refuse(node, "rand-seed: the campaign's seeds give every run its seed");
  }
  const TParameterBox* box = BoxNamed(key);
  if (!box)
    source.Refuse(node, "unknown option name '" + key + "' (options: " + KnownNames() + ")");
  std::string& text = condition.Parameters.*box->Text;
  if (node.is_string()) {
    text = node.as_string()->get();
  } else if (node.is_integer() || node.is_floating_point()) {
    text = source.TypedText(node);
  } else {
    source.Refuse(node, key + " must be a number or a text");
  }
}

std::vector<std::pair<std::string, std::string>> SettingTexts(const TRunParameters& parameters) {
  std::vector<std::pair<std::string, std::string>> settings{{"arena", parameters.ArenaFileName},
                                                            {"robot", parameters.RobotFileName}};
  for (const TParameterBox& box : ParameterBoxes) {
    if (!IsSeedBox(box)) settings.emplace_back(CommandLineOptionName(box), parameters.*box.Text);
  }
  settings.emplace_back(randomStreamsKey, RandomStreamsName(parameters.RandomStreams));
  return settings;
}

}  // namespace vantu
