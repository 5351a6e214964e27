#pragma once

#include "app/gpu/SpriteBatch.h"
#include "app/gpu/SpriteLibrary.h"
#include "app/gpu/TextDrawer.h"
#include "platform/ui/UiRect.h"

namespace platform {
class UiControl;
class UiElement;
class UiImage;
class World;
}  // namespace platform

namespace app {

// The UI canvases in their drawing order: images (sprite, colour, fill), text labels, and the
// looks of buttons and toggles (hovered by the pointer, held down, not interactable) on the
// element that shares their object. Screen canvases go over the frame; world canvases stand
// in the scene and are drawn with it.
class CanvasDrawer {
 public:
  explicit CanvasDrawer(TextDrawer& text);

  // `screenSize`: the game's screen in its own pixels, which the screen canvases use.
  void DrawScreen(platform::World& world, SpriteBatch& batch, platform::Vec2 screenSize);
  void DrawWorld(platform::World& world, SpriteBatch& batch, const platform::Mat4& viewProjection);

 private:
  void DrawElement(const platform::UiElement& element, bool onScreen, SpriteBatch& batch);
  void DrawImage(const platform::UiImage& image, const platform::Mat4& placement,
                 const platform::UiRect& rect, platform::Color color, SpriteBatch& batch);
  // An icon of the icon font: drawn whole, whatever the image's fill.
  void DrawIcon(const FontAtlas::Glyph& glyph, const platform::Mat4& placement,
                const platform::UiRect& rect, platform::Color color, SpriteBatch& batch);
  void DrawRadial(const platform::UiImage& image, const platform::Mat4& placement,
                  const platform::UiRect& rect, platform::Color color, SpriteBatch& batch);
  // The controls under the pointer and under a held finger, once a frame.
  void FindPointedControls(platform::World& world);
  platform::Color Look(const platform::UiElement& element) const;

  TextDrawer& text_;
  SpriteLibrary sprites_;
  const platform::UiControl* hovered_ = nullptr;
  const platform::UiControl* held_ = nullptr;
};

}  // namespace app
