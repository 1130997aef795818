#pragma once

#include <QGroupBox>
#include <functional>
#include <optional>

#include "arena/Ambience.h"

class QCheckBox;
class QDoubleSpinBox;

namespace vantu {

// The arena's fog: on or off, and the distances at which it begins and is complete. The box
// only shows; a change the user makes is handed to Changed, and shows once the caller has
// applied it and called Show.
class TArenaFogBox : public QGroupBox {
public:
  explicit TArenaFogBox(QWidget* parent = nullptr);

  // None for an arena without an ambience block; the distances then offer those a new
  // block gets when the fog is turned on.
  void Show(const TAmbience* Ambience);

  // The ambience the user asks for: the one shown with the member changed, or a new block
  // when the fog is turned on in an arena that has none.
  std::function<void(const TAmbience&)> Changed;

  // The distances offered to an arena that gets its first ambience block.
  static constexpr double NewFogStart = 5.0;
  static constexpr double NewFogEnd = 20.0;

private:
  QDoubleSpinBox* distanceBox(const char* name);
  void ask(const std::function<void(TAmbience&)>& change);

  std::optional<TAmbience> shown_;
  QCheckBox* fog_ = nullptr;
  QDoubleSpinBox* start_ = nullptr;
  QDoubleSpinBox* end_ = nullptr;
};

}  // namespace vantu
