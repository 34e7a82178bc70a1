/*
 * Turns the events of a button into a call by name. awake() hangs handlers on the button of the
 * same object, fire() lets an event through if it matches the trigger while the component is
 * active and enabled, and Send() converts the stored parameter and offers the call to the target's
 * components. SetValue() checks the type of a parameter long before that call.
 */
#include "src/cabinet/ui_button_ex.h"

#include "engine/core/game_object.h"
#include "engine/widgets/ui_button.h"
#include "src/core/d.h"

namespace bv::game {
namespace {

// The DataTypes that each alternative of MethodParams::Value stands for, in variant order.
constexpr DataTypes kVariantTypes[] = {
    DataTypes::Null,     DataTypes::Int,     DataTypes::Float,       DataTypes::Bool,
    DataTypes::String,   DataTypes::Vector2, DataTypes::Vector3,     DataTypes::Vector4,
    DataTypes::Rect,     DataTypes::Color,   DataTypes::SceneObject, DataTypes::Button,
    DataTypes::Transform};

}  // namespace

bool MethodParams::SetValue(DataTypes type, const Value& val) {
  // The variant's index picks the tag, so the table and the alternatives of Value must keep the
  // same order. A float has index 2 and thus DataTypes::Float; offered as Int it is refused, and
  // the old type and value stay.
  if (kVariantTypes[val.index()] != type) {
    D::error("Specified cast is not valid: a {0} value for a parameter of type {1}",
             static_cast<int>(kVariantTypes[val.index()]), static_cast<int>(type));
    return false;
  }
  m_Type = type;
  // The visit converts alternative by alternative, as the two variants differ in one place: a
  // GameObject* becomes a Weak<GameObject>.
  m_Value = std::visit([](const auto& v) -> Stored { return v; }, val);
  return true;
}

MethodParams::Value MethodParams::value() const {
  return std::visit(
      [](const auto& v) -> Value {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Weak<GameObject>>) {
          return v.get();
        } else {
          return v;
        }
      },
      m_Value);
}

MessageArg MethodParams::as_argument() const {
  return std::visit(
      [](const auto& v) -> MessageArg {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, int32_t>) return static_cast<int>(v);
        if constexpr (std::is_same_v<V, float> || std::is_same_v<V, std::string>) return v;
        if constexpr (std::is_same_v<V, bool>) return v ? 1 : 0;
        if constexpr (std::is_same_v<V, GameObject*>) return v;
        if constexpr (std::is_same_v<V, Button>) return button_index(v);
        // Reached by an unset value, the vectors, a rect, a color and a Transform*.
        return std::monostate{};
      },
      value());
}

const std::map<std::type_index, DataTypes>& MethodParams::Types() {
  static const std::map<std::type_index, DataTypes> types{
      {typeid(int32_t), DataTypes::Int},     {typeid(float), DataTypes::Float},
      {typeid(bool), DataTypes::Bool},       {typeid(std::string), DataTypes::String},
      {typeid(Vec2), DataTypes::Vector2},    {typeid(Vec3), DataTypes::Vector3},
      {typeid(Vector4), DataTypes::Vector4}, {typeid(RectValue), DataTypes::Rect},
      {typeid(bv::Color), DataTypes::Color}, {typeid(GameObject*), DataTypes::SceneObject},
      {typeid(Button), DataTypes::Button},   {typeid(Transform*), DataTypes::Transform}};
  return types;
}

void UIButtonEx::Send() {
  auto* target = Target.get();
  if (!target || Method.empty()) return;
  // Method tables take one argument at most.
  if (ParamVals.size() > 1) {
    D::error("UIButtonEx {0}: {1} takes at most one parameter", name(), Method);
    return;
  }
  const MessageArg arg = ParamVals.empty() ? MessageArg{} : ParamVals[0].as_argument();
  for (const auto& component : target->components()) {
    // The first component that accepts the call ends the search, so the order of the components
    // decides when several have the method.
    if (component->receive(Method, arg)) return;
  }
}

void UIButtonEx::awake() {
  auto* button = game_object().get_component<bv::UIButton>();
  if (!button) return;
  button->on_press = [this] { fire(Trigger::OnPress); };
  button->on_release = [this] { fire(Trigger::OnRelease); };
  // The second of two quick clicks is a click too, then a double click.
  button->on_click = [this] { fire(Trigger::OnClick); };
  button->on_double_click = [this] { fire(Trigger::OnDoubleClick); };
  button->on_hover = [this](bool over) {
    // Stored before fire() so that the hover state stays current even when the trigger is another
    // event or the component is disabled.
    m_Highlighted = over;
    fire(over ? Trigger::OnMouseOver : Trigger::OnMouseOut);
  };
}

void UIButtonEx::on_enable() {
  // Before start() there is no earlier hover to correct. Later, a highlight left from before the
  // component was disabled is checked against the button.
  if (!m_Started || !m_Highlighted) return;
  if (auto* button = game_object().get_component<bv::UIButton>()) m_Highlighted = button->hovered();
}

void UIButtonEx::fire(Trigger event) {
  if (is_active_and_enabled() && event == trigger) Send();
}

}  // namespace bv::game
