#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace Engine {

// A line of text laid over the advert's picture, in screen points, so that the
// picture itself carries no words and the text follows the player's language.
struct AdvertCaption {
  std::string name;  // of the text's object
  std::string text;
  Vector2 center;
  Vector2 size;
  TextStyle style;
  Color shadow{0, 0, 0, 0};  // a soft copy behind the text, drawn only when not transparent
};

}  // namespace Engine
