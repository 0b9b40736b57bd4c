#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  float size = 24;  // character height in screen points
  bool bold = false;
  Color color = Color::White();
  TextAlign align = TextAlign::Center;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A textured (or, without a sprite, solid) quad; corners in screen points in
// the order top-left, top-right, bottom-right, bottom-left of the image.
struct QuadCommand {
  SpritePtr sprite;
  Vector2 corners[4];
  Color tint;
  float sliceBorder = 0;  // nine-slice corner size in image pixels, 0 for none
  std::string source;     // the object that drew it, for tests and debugging
  friend bool operator==(const QuadCommand& a, const QuadCommand& b);
};

// A line of text laid out inside a box (its vertical centre is the box's).
struct TextCommand {
  std::string text;
  Rect box;
  TextStyle style;
  std::string source;
  friend bool operator==(const TextCommand&, const TextCommand&) = default;
};

// Fills the whole frame.
struct ClearCommand {
  Color color;
  friend bool operator==(const ClearCommand&, const ClearCommand&) = default;
};

using DrawCommand = std::variant<ClearCommand, QuadCommand, TextCommand>;

// Everything one frame draws, in order. Comparing two lists tells whether the
// screen changed at all.
struct DrawList {
  std::vector<DrawCommand> commands;
  friend bool operator==(const DrawList&, const DrawList&) = default;

  // Texts drawn this frame whose source object has the given name.
  std::vector<const TextCommand*> TextsFrom(const std::string& source) const;
  std::vector<const QuadCommand*> QuadsFrom(const std::string& source) const;
};

// What a backend draws with; text metrics come from the same backend.
class IRenderer {
 public:
  virtual ~IRenderer() = default;
  virtual void Render(const DrawList& list) = 0;
  // Width and height in screen points of one line of text.
  virtual Vector2 MeasureText(const std::string& text, float size, bool bold) = 0;
};

}  // namespace Engine
