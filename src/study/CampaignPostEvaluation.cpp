#include "study/CampaignPostEvaluation.h"

#include <cstdint>
#include <stdexcept>

namespace vantu {

namespace {

constexpr std::int64_t mostTrials = 1000000;

std::int64_t WholeNumberIn(const TCampaignSource& source, const toml::node& node,
                           const std::string& key, std::int64_t lowest, std::int64_t highest) {
  const std::optional<std::int64_t> value = node.value_exact<std::int64_t>();
  if (!value || *value < lowest || *value > highest) {
    source.Refuse(node, key + " must be a whole number from " + std::to_string(lowest) + " to " +
                            std::to_string(highest));
  }
  return *value;
}

std::vector<double> Corners(const TCampaignSource& source, const toml::node& node) {
  std::vector<double> corners;
  if (const toml::array* list = node.as_array()) {
    for (const toml::node& item : *list) {
      const std::optional<double> corner = item.value<double>();
      if (!corner || !item.is_number()) break;
      corners.push_back(*corner);
    }
    if (corners.size() == list->size()) {
      try {
        StartAreaOf(corners);
        return corners;
      } catch (const std::invalid_argument&) {
        // Refused below with the same words as for a value of another kind.
      }
    }
  }
  source.Refuse(node, "start-area must be four numbers [X0, Y0, X1, Y1] with X0 < X1 and Y0 < Y1");
}

std::vector<std::string> ArenaFiles(const TCampaignSource& source, const toml::node& node,
                                    const std::filesystem::path& baseFolder) {
  std::vector<const toml::node*> names;
  if (const toml::array* list = node.as_array()) {
    if (list->empty()) source.Refuse(node, "arena names no file");
    for (const toml::node& item : *list) names.push_back(&item);
  } else {
    names.push_back(&node);
  }
  std::vector<std::string> files;
  for (const toml::node* name : names) {
    const std::string given = RequiredText(source, *name, "arena");
    if (given.empty()) source.Refuse(*name, "arena names no file");
    files.push_back((baseFolder / given).lexically_normal().string());
  }
  return files;
}

}  // namespace

TPostEvaluationSettings ReadPostEvaluation(const TCampaignSource& source, const toml::table& table,
                                           const std::filesystem::path& baseFolder) {
  TPostEvaluationSettings settings;
  for (const auto& [key, node] : SortedByLine(table)) {
    if (key == "trials") {
      settings.Trials = static_cast<int>(WholeNumberIn(source, *node, key, 1, mostTrials));
    } else if (key == "start-area") {
      settings.StartArea = Corners(source, *node);
    } else if (key == "heading") {
      settings.Heading = RequiredText(source, *node, key);
      try {
        StartHeadingNamed(settings.Heading);
      } catch (const std::invalid_argument& error) {
        source.Refuse(*node, key + ": " + error.what());
      }
    } else if (key == "arena") {
      settings.ArenaFiles = ArenaFiles(source, *node, baseFolder);
    } else if (key == "seed") {
      settings.Seed = static_cast<std::uint32_t>(WholeNumberIn(source, *node, key, 0, UINT32_MAX));
    } else {
      source.Refuse(*node, "unknown key '" + key +
                               "' in post_evaluation (trials, start-area, heading, arena, seed)");
    }
  }
  return settings;
}

}  // namespace vantu
