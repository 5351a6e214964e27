#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Geometry.h"
#include "platform/render/NamedValues.h"

namespace platform {

// How a surface looks: a main colour plus named colour, number and vector properties that the
// program's shaders read (a property that a shader does not know is simply unused). Renderers
// share materials through shared_ptr; see Renderer for the copy a renderer makes for itself.
class Material {
 public:
  explicit Material(std::string name = "Default", Color mainColor = Color::White());

  std::string name;

  Color MainColor() const { return mainColor_; }
  void SetMainColor(Color color) { mainColor_ = color; }

  void SetColor(std::string_view property, Color value) { colors_.Set(property, value); }
  void SetFloat(std::string_view property, float value) { floats_.Set(property, value); }
  void SetVector(std::string_view property, Vec4 value) { vectors_.Set(property, value); }
  // Empty when the material has no such property.
  std::optional<Color> FindColor(std::string_view property) const;
  std::optional<float> FindFloat(std::string_view property) const;
  std::optional<Vec4> FindVector(std::string_view property) const;

  const NamedValues<Color>& Colors() const { return colors_; }
  const NamedValues<float>& Floats() const { return floats_; }
  const NamedValues<Vec4>& Vectors() const { return vectors_; }

 private:
  Color mainColor_;
  NamedValues<Color> colors_;
  NamedValues<float> floats_;
  NamedValues<Vec4> vectors_;
};

}  // namespace platform
