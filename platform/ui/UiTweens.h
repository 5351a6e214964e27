#pragma once

#include "platform/math/Geometry.h"
#include "platform/math/Math.h"
#include "platform/tween/TweenDef.h"
#include "platform/tween/TweenHandle.h"

namespace platform {

class ScreenRect;
class TextLabel;
class TweenEngine;
class UiImage;

// Tweens of UI values. The element (or rectangle) is the tween's target and, unless `def`
// names another owner, its object is the owner: killing the tweens of either stops them, and
// the tween ends quietly when either is destroyed.

TweenHandle TweenColor(TweenEngine& tweens, TextLabel& label, Color to, TweenDef def = {});
TweenHandle TweenColor(TweenEngine& tweens, UiImage& image, Color to, TweenDef def = {});
// Through SetFillAmount, so an overshooting ease stays within 0..1.
TweenHandle TweenFillAmount(TweenEngine& tweens, UiImage& image, float to, TweenDef def = {});
TweenHandle TweenAnchoredPosition(TweenEngine& tweens, ScreenRect& rect, Vec2 to,
                                  TweenDef def = {});

}  // namespace platform
