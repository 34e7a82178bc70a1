#pragma once
// Messages sent by name to an object's components ("InitFeature" with an int, "Play", ...).
// A component answers the names in its class's method table; no receiver is not an error.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>

namespace bv {

class GameObject;

using MessageArg = std::variant<std::monostate, int, float, std::string, GameObject*>;

// A per-class table from message name to member function. Methods take nothing, an int, a
// float, a string, an object or the raw argument.
template <class T>
class MethodTable {
 public:
  using Call = std::function<void(T&, const MessageArg&)>;
  struct Row {
    std::string_view name;
    Call call;
    Row(std::string_view n, void (T::*f)())
        : name(n), call([f](T& t, const MessageArg&) { (t.*f)(); }) {}
    Row(std::string_view n, void (T::*f)(int))
        : name(n), call([f](T& t, const MessageArg& a) { (t.*f)(as<int>(a)); }) {}
    Row(std::string_view n, void (T::*f)(float))
        : name(n), call([f](T& t, const MessageArg& a) { (t.*f)(as<float>(a)); }) {}
    Row(std::string_view n, void (T::*f)(std::string))
        : name(n), call([f](T& t, const MessageArg& a) { (t.*f)(as<std::string>(a)); }) {}
    Row(std::string_view n, void (T::*f)(GameObject*))
        : name(n), call([f](T& t, const MessageArg& a) { (t.*f)(as<GameObject*>(a)); }) {}
    Row(std::string_view n, void (T::*f)(const MessageArg&))
        : name(n), call([f](T& t, const MessageArg& a) { (t.*f)(a); }) {}
  };

  MethodTable(std::initializer_list<Row> rows) {
    for (const auto& r : rows) rows_.emplace(r.name, r.call);
  }
  bool has(std::string_view name) const { return rows_.count(std::string(name)) != 0; }
  bool call(T& target, std::string_view name, const MessageArg& arg) const {
    auto it = rows_.find(std::string(name));
    if (it == rows_.end()) return false;
    it->second(target, arg);
    return true;
  }

  // An argument of another kind converts where it sensibly can, else gives the default.
  template <class V>
  static V as(const MessageArg& a) {
    if (auto* v = std::get_if<V>(&a)) return *v;
    if constexpr (std::is_arithmetic_v<V>) {
      if (auto* i = std::get_if<int>(&a)) return static_cast<V>(*i);
      if (auto* f = std::get_if<float>(&a)) return static_cast<V>(*f);
    }
    return V{};
  }

 private:
  std::unordered_map<std::string, Call> rows_;
};

}  // namespace bv
