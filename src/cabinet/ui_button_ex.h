#pragma once
// UIButtonEx: a control that calls a named method of a scene object when its button is
// clicked, pressed, released, double-clicked, or the pointer enters or leaves it. The target's
// components are asked in order, each through its own method table (the per-class table of
// the methods a scene may call by name); the first that has the method takes the call.
#include <map>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/math.h"
#include "src/cabinet/panel_types.h"

namespace bv::game {

enum class DataTypes : int32_t {
  Null = 0,
  Int = 1,
  Float = 2,
  Bool = 3,
  String = 4,
  Vector2 = 5,
  Vector3 = 6,
  Vector4 = 7,
  Rect = 8,
  Color = 9,
  SceneObject = 10,
  Button = 11,
  Transform = 12,
};

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
};
struct RectValue {
  float x = 0, y = 0, width = 0, height = 0;
};

// One typed parameter of a call: its type and the one value of that type, held once (a scene
// object weakly, as it may be destroyed before the call).
class MethodParams {
 public:
  using Value = std::variant<std::monostate, int32_t, float, bool, std::string, Vec2, Vec3, Vector4,
                             RectValue, bv::Color, GameObject*, Button, Transform*>;

  DataTypes m_Type = DataTypes::Null;

  // Sets the type and the matching field; a value of another type is refused (false, logged).
  bool SetValue(DataTypes type, const Value& val);
  Value value() const;
  // The value as a message argument: the kinds a method table takes (a bool or a Button goes
  // as an int); other kinds go as no argument.
  MessageArg as_argument() const;

  // The DataTypes of each parameter type, for an editor that reads a method's signature.
  static const std::map<std::type_index, DataTypes>& Types();

 private:
  // Value's alternatives in the same order, with the scene object held weakly.
  using Stored = std::variant<std::monostate, int32_t, float, bool, std::string, Vec2, Vec3,
                              Vector4, RectValue, bv::Color, Weak<GameObject>, Button, Transform*>;
  Stored m_Value;
};

class UIButtonEx : public Component {
 public:
  enum class Trigger : int32_t {
    OnClick = 0,
    OnMouseOver = 1,
    OnMouseOut = 2,
    OnPress = 3,
    OnRelease = 4,
    OnDoubleClick = 5,
  };

  Weak<GameObject> Target;
  Trigger trigger = Trigger::OnPress;
  std::string Method;
  std::vector<MethodParams> ParamVals;

  bool m_Started = false;
  bool m_Highlighted = false;

  // Calls Method on the first component of Target that has it; nothing when none has.
  void Send();

  void awake() override;
  void start() override { m_Started = true; }
  void on_enable() override;

 private:
  void fire(Trigger event);
};

}  // namespace bv::game
