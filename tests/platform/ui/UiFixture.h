#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

namespace platform {

// A world with input and UI, and a portrait screen canvas at the reference size (1 canvas unit
// per pixel until a test changes the screen).
class UiFixture : public ::testing::Test {
 protected:
  UiFixture()
      : script(std::make_shared<ScriptedInputBackend>()),
        input(world.AddSystem<InputSystem>(script)),
        ui(world.AddSystem<UiSystem>(world)),
        canvasObject(world.CreateObject("Canvas")),
        canvas(UiCanvas::AddTo(canvasObject)) {}

  SceneObject& Element(const std::string& name, SceneObject& parent, const RectLayout& layout) {
    SceneObject& object = world.CreateObject(name, &parent);
    object.AddComponent<ScreenRect>().SetLayout(layout);
    return object;
  }
  // An image that the ray cast can hit.
  SceneObject& Panel(const std::string& name, SceneObject& parent, const RectLayout& layout) {
    SceneObject& object = Element(name, parent, layout);
    object.AddComponent<UiImage>("panel");
    return object;
  }
  static UiRect ScreenBox(const SceneObject& object) {
    const auto corners = object.FindComponent<ScreenRect>()->WorldCorners();
    return {Vec2(corners[0]), Vec2(corners[2])};
  }

  testing::TestWorld world;
  std::shared_ptr<ScriptedInputBackend> script;
  InputSystem& input;
  UiSystem& ui;
  SceneObject& canvasObject;
  UiCanvas& canvas;
};

// A rectangle of the given size at the canvas's lower-left corner, pivot there too.
inline RectLayout AtLowerLeft(Vec2 position, Vec2 size) {
  return {.anchorMin = Vec2(0.0f),
          .anchorMax = Vec2(0.0f),
          .pivot = Vec2(0.0f),
          .anchoredPosition = position,
          .sizeDelta = size};
}

}  // namespace platform
