/*
 * Feeds hand-built SDL events into an input queue and checks what each frame reports for keys,
 * mouse and touch. Events go in through Queue, and each NextFrame call takes as many as fit into
 * one InputState, converting positions through the letterbox it is given. Whatever would hide an
 * earlier press or release stays queued, so the order and number of NextFrame calls decide which
 * frame sees what.
 */
#include <gtest/gtest.h>

#include "platform/sdl/SdlInput.h"

using namespace Engine;

namespace {

// A window half the logical size with as many pixels: window point (x, y) is logical (2x, 2y).
const Letterbox HALF_SIZE({1280, 720}, {640, 360}, {640, 360});

// The event is zeroed first, so unset fields have known values. Coordinates are window points, and
// a which of 0 stands for a real mouse rather than one that SDL derives from touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.which = which;
  event.button.x = x;
  event.button.y = y;
  return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's window
// points, so x = 0.25 lands at 0.25 * 1280 = 320 in logical units.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event KeyDown(SDL_Keycode code, bool repeat = false) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = code;
  event.key.repeat = repeat ? 1 : 0;
  return event;
}

// The game's keys in the order pressed, the keypad's like the main ones; held keys' repeats and
// other keys are dropped, and a key pressed twice waits for the next frame.
TEST(SdlInput, KeyPressesBecomeTheGamesKeysOnePressOfEachKeyAFrame) {
  SdlInput input;
  // The second F comes last, so the first frame can take the five different keys before it and
  // leave only that F for the second frame. Q yields no key at all.
  for (SDL_Keycode code : {SDLK_f, SDLK_q, SDLK_KP_ENTER, SDLK_EQUALS, SDLK_KP_MINUS, SDLK_ESCAPE, SDLK_f})
    input.Queue(KeyDown(code));
  input.Queue(KeyDown(SDLK_c, true));
  InputState first = input.NextFrame(HALF_SIZE);
  InputState second = input.NextFrame(HALF_SIZE);
  InputState third = input.NextFrame(HALF_SIZE);
  EXPECT_EQ(first.keysPressed, (std::vector{Key::F, Key::Enter, Key::Plus, Key::Minus, Key::Escape}));
  EXPECT_EQ(second.keysPressed, (std::vector{Key::F}));
  EXPECT_TRUE(third.keysPressed.empty());
}

// The button is already up when the frame ends, so both edges are reported while mouseHeld stays
// false. Window point (100, 50) doubles to (200, 100).
TEST(SdlInput, AClickInsideOneFrameIsAPressAndAReleaseAtTheLogicalPoint) {
  SdlInput input;
  input.Queue(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
  input.Queue(MouseButton(SDL_MOUSEBUTTONUP, 100, 50));
  InputState frame = input.NextFrame(HALF_SIZE);
  EXPECT_TRUE(frame.mouseDown);
  EXPECT_TRUE(frame.mouseUp);
  EXPECT_FALSE(frame.mouseHeld);
  EXPECT_EQ(frame.mousePosition, (Vector2{200, 100}));
  EXPECT_FALSE(frame.touchSupported);
}

// Each frame must also keep its own position: the first click at x = 10 reads 20, and the waiting
// click at x = 20 must not move it to 40 before its own frame.
TEST(SdlInput, ASecondClickInTheSameFrameWaitsForTheNextFrame) {
  SdlInput input;
  for (int x : {10, 20}) {
    input.Queue(MouseButton(SDL_MOUSEBUTTONDOWN, x, 5));
    input.Queue(MouseButton(SDL_MOUSEBUTTONUP, x, 5));
  }
  InputState first = input.NextFrame(HALF_SIZE);
  InputState second = input.NextFrame(HALF_SIZE);
  InputState third = input.NextFrame(HALF_SIZE);
  EXPECT_EQ(first.mousePosition.x, 20);
  EXPECT_TRUE(second.mouseDown && second.mouseUp);
  EXPECT_EQ(second.mousePosition.x, 40);
  EXPECT_FALSE(third.mouseDown || third.mouseUp);
}

// SDL marks mouse events it makes from touches with SDL_TOUCH_MOUSEID. If they were let through,
// one tap would count both as a finger and as a click.
TEST(SdlInput, MouseEventsMadeUpFromTouchesAreIgnored) {
  SdlInput input;
  input.Queue(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_TOUCH_MOUSEID));
  input.Queue(MouseButton(SDL_MOUSEBUTTONUP, 100, 50, SDL_TOUCH_MOUSEID));
  InputState frame = input.NextFrame(HALF_SIZE);
  EXPECT_FALSE(frame.mouseDown || frame.mouseUp);
}

TEST(SdlInput, AFingerGoesThroughItsPhasesOneFrameAtATime) {
  SdlInput input;
  // Down and up arrive together: the frame sees the press, the next the release.
  input.Queue(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
  input.Queue(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
  InputState down = input.NextFrame(HALF_SIZE);
  ASSERT_TRUE(down.touchSupported);
  ASSERT_EQ(down.touches.size(), 1u);
  EXPECT_EQ(down.touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(down.touches[0].position, (Vector2{320, 360}));

  // No new event is queued here: the release left over from the first frame is enough to produce
  // the Ended phase, with the same finger id.
  InputState up = input.NextFrame(HALF_SIZE);
  ASSERT_EQ(up.touches.size(), 1u);
  EXPECT_EQ(up.touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(up.touches[0].fingerId, down.touches[0].fingerId);

  InputState after = input.NextFrame(HALF_SIZE);
  EXPECT_TRUE(after.touches.empty());
  // Touch support, once noticed, outlasts the finger that revealed it.
  EXPECT_TRUE(after.touchSupported);
}

TEST(SdlInput, AHeldFingerRestsUntilItMovesAndASecondFingerIsIgnored) {
  SdlInput input;
  input.Queue(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f));
  // Uses up the Began phase, so that the next frame can show the finger resting.
  input.NextFrame(HALF_SIZE);
  input.Queue(Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f));
  InputState resting = input.NextFrame(HALF_SIZE);
  ASSERT_EQ(resting.touches.size(), 1u);
  EXPECT_EQ(resting.touches[0].phase, TouchPhase::Stationary);

  input.Queue(Finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f));
  input.Queue(Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f));
  // Two motions of the same finger merge into one Moved touch at the last position: 0.75 * 1280 =
  // 960 and 0.5 * 720 = 360.
  input.Queue(Finger(SDL_FINGERMOTION, 1, 0.75f, 0.5f));
  InputState moved = input.NextFrame(HALF_SIZE);
  ASSERT_EQ(moved.touches.size(), 1u);
  EXPECT_EQ(moved.touches[0].phase, TouchPhase::Moved);
  EXPECT_EQ(moved.touches[0].position, (Vector2{960, 360}));
  // The second finger's events are dropped rather than held back, so nothing of them can surface
  // in a later frame.
  EXPECT_EQ(input.Queued(), 0u);
}

}  // namespace
