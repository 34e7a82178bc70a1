/*
 * Each root joins the shared mRoots as it wakes and leaves when destroyed, so broadcasts never
 * reach a dead one. Fit writes through the transform pointer that awake saves first. The height
 * functions only compute values from the screen and the limits; Fit does not use them.
 */
#include "src/scenes/my_ui_root.h"

#include <algorithm>
#include <string>

#include "engine/widgets/screen.h"
#include "src/core/d.h"

namespace bv::game {
namespace {

// An empty argument or a null object pointer counts; a zero number does not.
bool is_null(const MessageArg& param) {
  if (std::holds_alternative<std::monostate>(param)) return true;
  const auto* object = std::get_if<GameObject*>(&param);
  return object && !*object;
}

}  // namespace

int MyUIRoot::activeHeight() const {
  if (!automatic) return manualHeight;
  return std::clamp(std::max(Screen::height(), 2), minimumHeight, maximumHeight);
}

// With the default limits, a 1440-pixel screen gives 1080 / 1440 = 0.75.
float MyUIRoot::pixelSizeAdjustment() const {
  const float height = static_cast<float>(Screen::height());
  if (!automatic) return manualHeight / height;
  if (Screen::height() < minimumHeight) return minimumHeight / height;
  if (Screen::height() > maximumHeight) return maximumHeight / height;
  return 1;
}

void MyUIRoot::Broadcast(std::string_view funcName) {
  for (MyUIRoot* root : mRoots) root->game_object().broadcast_message(funcName);
}

void MyUIRoot::Broadcast(std::string_view funcName, const MessageArg& param) {
  if (is_null(param)) {
    D::error("MyUIRoot.Broadcast({0}): a null parameter cannot be sent", funcName);
    return;
  }
  for (MyUIRoot* root : mRoots) root->game_object().broadcast_message(funcName, param);
}

void MyUIRoot::awake() {
  mTrans = &transform();
  mRoots.push_back(this);
  Fit();
}

void MyUIRoot::on_destroy() {
  std::erase(mRoots, this);
}

void MyUIRoot::Fit() {
  mTrans->local_scale = Screen::layout_root_scale();
}

}  // namespace bv::game
