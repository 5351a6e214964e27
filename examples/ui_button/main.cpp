// A button on a screen canvas: three taps on it and one beside it, scripted as a finger would
// make them. The button counts its clicks on its label; the tap beside it clicks nothing.
#include <cstdio>
#include <memory>
#include <string>

#include "examples/picture/ExamplePicture.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

namespace {

using namespace platform;

// A rectangle at the middle of its parent, `y` canvas units above it.
RectLayout Centred(float y, Vec2 size) {
  return {.anchorMin = Vec2(0.5f),
          .anchorMax = Vec2(0.5f),
          .pivot = Vec2(0.5f),
          .anchoredPosition = {0.0f, y},
          .sizeDelta = size};
}

SceneObject& AddLabel(World& world, SceneObject& parent, const RectLayout& layout, std::string text,
                      float size) {
  SceneObject& object = world.CreateObject("label", &parent);
  object.AddComponent<ScreenRect>().SetLayout(layout);
  TextLabel& label = object.AddComponent<TextLabel>(std::move(text));
  label.fontSize = size;
  return object;
}

}  // namespace

int main(int argc, char** argv) {
  World world;
  auto fingers = std::make_shared<ScriptedInputBackend>();
  world.AddSystem<InputSystem>(fingers);
  UiSystem& ui = world.AddSystem<UiSystem>(world);
  ui.SetScreenSize({static_cast<float>(examples::kPictureSize.width),
                    static_cast<float>(examples::kPictureSize.height)});
  world.CreateObject("camera").AddComponent<Camera>().background = {0.16f, 0.18f, 0.24f, 1.0f};

  SceneObject& canvas = world.CreateObject("Canvas");
  UiCanvas::AddTo(canvas);
  AddLabel(world, canvas, Centred(500.0f, {1000.0f, 160.0f}), "Tap the button", 90.0f);
  SceneObject& buttonObject = world.CreateObject("button", &canvas);
  buttonObject.AddComponent<ScreenRect>().SetLayout(Centred(0.0f, {640.0f, 220.0f}));
  buttonObject.AddComponent<UiImage>("button").color = {0.2f, 0.7f, 0.3f, 1.0f};
  Button& button = buttonObject.AddComponent<Button>();
  TextLabel& caption =
      *AddLabel(world, buttonObject, Centred(0.0f, {600.0f, 200.0f}), "Not tapped yet", 64.0f)
           .FindComponent<TextLabel>();
  int clicks = 0;
  button.onClick.Add([&] { caption.text = "Tapped " + std::to_string(++clicks) + " times"; });

  // The button's world position is its pivot in screen pixels.
  const Vec2 onButton(buttonObject.transform.Position());
  const Vec2 beside = onButton + Vec2(0.0f, -200.0f);
  for (const Vec2 point : {onButton, beside, onButton, onButton}) {
    fingers->Tap(1, point);
    world.RunFrame(1.0f / 60.0f);
    world.RunFrame(1.0f / 60.0f);
  }
  std::printf("four taps, three on the button: it clicked %d times\n", clicks);
  std::printf("its label reads \"%s\"\n", caption.text.c_str());
  if (clicks != 3) {
    return 1;
  }
  const std::filesystem::path picture = examples::PictureFile(argc, argv);
  return picture.empty() || examples::WritePicture(world, picture) ? 0 : 1;
}
