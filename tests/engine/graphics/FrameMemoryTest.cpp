/*
 * Feeds frames to FrameMemory::Repeats and checks which of them it takes for the one before.
 * Repeats both answers and remembers, so the order of calls is part of each test: the first call
 * on a new memory is false, the next is true while nothing changes. Frame owns the texture and the
 * two draw lists behind its views, and the cases alter it between calls.
 */
#include <gmock/gmock.h>

#include "engine/graphics/FrameMemory.h"
#include "engine/graphics/Texture.h"

namespace keepward {
namespace {

/// A frame of two views: a camera's list drawn into a texture's framebuffer, then the screen's.
struct Frame {
  Frame() {
    sheet.Write(Bitmap(2, 2, {255, 0, 0, 255}), 0, 0);
    camera.AddRect({}, Rect{{0, 0}, {1, 1}}, {}, Color::White());
    screen.AddRect(sheet, Rect{{2, 2}, {3, 3}}, {}, Color::White());
  }

  // The views point into this Frame, so it must outlive them. They are built anew on each call,
  // which is how a changed screenWidth gets into the next frame.
  std::vector<FrameMemory::View> Views() const {
    return {{.surface = {7, 0, 0, 64, 64}, .clear = Color::Black(), .list = &camera},
            {.surface = {0, 0, 0, screenWidth, 100}, .list = &screen}};
  }

  Texture sheet{4, 4};
  DrawList camera{Rect{{0, 0}, {4, 4}}, 16};
  DrawList screen{Rect{{0, 0}, {100, 100}}};
  int screenWidth = 100;
};

TEST(FrameMemoryTest, OnlyAFrameThatPaintsTheSameAsTheLastIsLeftOut) {
  const std::pair<const char*, std::function<void(Frame&)>> changes[] = {
      {"nothing", [](Frame&) {}},
      {"a quad moves",
       [](Frame& frame) {
         frame.camera.Reset(Rect{{0, 0}, {4, 4}}, 16);
         frame.camera.AddRect({}, Rect{{0, 0.01f}, {1, 1}}, {}, Color::White());
       }},
      {"a colour fades",
       [](Frame& frame) {
         frame.camera.Reset(Rect{{0, 0}, {4, 4}}, 16);
         frame.camera.AddRect({}, Rect{{0, 0}, {1, 1}}, {}, Color::White().WithAlpha(0.9f));
       }},
      {"a material changes",
       [](Frame& frame) {
         MaterialProperties glowing;
         glowing.Set(MaterialFloat{}, 0.5f);
         frame.screen.SetMaterial(glowing);
         frame.screen.AddRect({}, Rect{{5, 5}, {6, 6}}, {}, Color::White());
       }},
      {"a quad is added",
       [](Frame& frame) {
         frame.screen.AddRect({}, Rect{{5, 5}, {6, 6}}, {}, Color::White());
       }},
      {"a texture is written in place",
       [](Frame& frame) {
         // Neither draw list is touched here; only the texture's pixels change, so comparing the
         // lists alone would miss it.
         frame.sheet.Write(Bitmap(1, 1, {0, 0, 255, 255}), 3, 3);
       }},
      {"the screen is resized", [](Frame& frame) { frame.screenWidth = 120; }},
  };
  for (const auto& [change, make] : changes) {
    Frame frame;
    FrameMemory memory;
    EXPECT_FALSE(memory.Repeats(frame.Views())) << change;
    EXPECT_TRUE(memory.Repeats(frame.Views())) << change;
    make(frame);
    // Going through string_view compares the characters; two plain pointers would compare
    // addresses.
    const bool same = std::string_view(change) == "nothing";
    EXPECT_EQ(memory.Repeats(frame.Views()), same) << change;
    // What was painted instead is what counts from then on.
    EXPECT_TRUE(memory.Repeats(frame.Views())) << change;
  }
}

TEST(FrameMemoryTest, AStillPictureIsStillPaintedNowAndThenAndWhenForgotten) {
  Frame frame;
  FrameMemory memory;
  int painted = 0;
  // An unchanged frame is painted once in each span of kLongestRepeat calls, the first time
  // because nothing is remembered yet.
  for (int i = 0; i < 3 * FrameMemory::kLongestRepeat; ++i)
    painted += !memory.Repeats(frame.Views());
  EXPECT_EQ(painted, 3);

  memory.Forget();
  EXPECT_FALSE(memory.Repeats(frame.Views()));
  const std::vector<FrameMemory::View> views = frame.Views();
  // The view that is left is the same as before, so only the number of views tells this frame from
  // the last.
  EXPECT_FALSE(memory.Repeats(std::span(views).first(1)));
}

TEST(FrameMemoryTest, ANewTextureAtAnOldOnesAddressIsNotTakenForIt) {
  FrameMemory memory;
  // Raw storage lets two textures live one after the other at one address; with placement new,
  // each destructor has to be called by hand.
  alignas(Texture) std::byte room[sizeof(Texture)];
  DrawList list{Rect{{0, 0}, {10, 10}}};
  const auto views = [&] {
    return std::vector<FrameMemory::View>{{.surface = {0, 0, 0, 10, 10}, .list = &list}};
  };
  auto* first = new (room) Texture(Bitmap(2, 2, {255, 0, 0, 255}));
  list.AddRect(*first, Rect{{0, 0}, {1, 1}}, {}, Color::White());
  EXPECT_FALSE(memory.Repeats(views()));
  first->~Texture();

  auto* second = new (room) Texture(Bitmap(2, 2, {0, 255, 0, 255}));
  // If the addresses differed, the last check would pass without testing anything.
  ASSERT_EQ(static_cast<const void*>(second), static_cast<const void*>(first));
  EXPECT_FALSE(memory.Repeats(views()));
  second->~Texture();
}

}  // namespace
}  // namespace keepward
