// Draws a contact sheet of a rig: a row for each state of a controller, a column for each moment.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/GamePlatform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/skeleton/SkeletonView.h"
#include "engine/content/ContentLibrary.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/OffscreenView.h"
#include "engine/graphics/PngFile.h"
#include "engine/platform/Failure.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"

namespace keepward {
namespace {

/// What the command line asks for: the rig and its looks, the states and moments to draw, and the
/// sheet they make.
struct Options {
  std::string rig;
  std::string controller;
  std::vector<std::string> skins;
  // Left empty, it is filled by DrawSheet with every state of the controller.
  std::vector<std::string> states;
  // Fractions of a state from 0 to 1, a column each. The nine defaults at 220 pixels a cell make a
  // sheet 1980 pixels wide.
  std::vector<float> moments{0, 0.12f, 0.25f, 0.37f, 0.42f, 0.46f, 0.55f, 0.7f, 0.85f};
  std::filesystem::path output = "poses.png";
  int cellPixels = 220;
};

// Finds a piece of content by name or throws, so callers can use the result without a null check.
// The message names the type asked for as well as the name.
template <class T>
Ref<T> Require(const std::string& name) {
  const Ref<T> found = Content().Find<T>(name);
  if (!found) throw Failure(fmt::format("there is no {} '{}'", ShortTypeName(typeid(T)), name));
  return found;
}

// Adds the named skins one by one in the order given. An unknown name throws rather than leaving a
// part of the figure out unnoticed; no names give an empty skin.
Skin Merge(const Rig& rig, const std::vector<std::string>& names) {
  Skin merged;
  for (const std::string& name : names) {
    const Skin* skin = rig.FindSkin(name);
    if (!skin) throw Failure(fmt::format("the rig has no skin '{}'", name));
    merged.Add(*skin);
  }
  return merged;
}

// Takes the options by value because it may fill in the states itself. All the figures stand in
// one scene and are captured in a single picture.
void DrawSheet(Options options) {
  World world(GamePlatform());
  const auto rig = Require<Rig>(options.rig);
  const auto controller = Require<AnimatorController>(options.controller);
  const Skin skin = Merge(*rig, options.skins);
  // Has to happen before the cells are counted, since the number of states is the number of rows.
  if (options.states.empty()) {
    for (const auto& state : controller->Machine().states) options.states.push_back(state.name);
  }

  const Vec2Int cells(options.moments.size(), options.states.size());
  // The side of a square cell in world units, with room around the figure for limbs that reach
  // beyond its height.
  const float cell = rig->Height() * 1.6f;
  for (int row = 0; row < cells.y; ++row) {
    for (int column = 0; column < cells.x; ++column) {
      const auto object = SceneObject::Create("Pose");
      // World y points up, so rows go down into negative y and the sheet's top left corner is the
      // origin. Row 1, column 2 stands at (2.45, -1.85) cells: a little left of its cell's middle
      // and near the bottom.
      object->SetPosition((Vec2(column, -row) + Vec2(0.45f, -0.85f)) * cell);
      const auto animator = object->AddComponent<Animator>();
      // The controller goes in before Play, which names one of its states.
      animator->SetController(controller);
      animator->Play(options.states[row], options.moments[column]);
      const auto figure = object->AddComponent<SkeletonView>();
      figure->SetRig(rig);
      figure->SetSkin(skin);
    }
  }

  // The camera stands at the sheet's centre and its size is half the sheet's height. The width
  // fits because the screen gets the same proportions as the grid: 9 by 4 cells of 220 pixels make
  // 1980 by 880. A change to one of these needs the other changed too.
  const Vec2 half = Vec2(cells) * cell / 2.0f;
  const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->GetObject()->SetPosition({half.x, -half.y});
  camera->orthographicSize = half.y;
  camera->background = Color::FromRgb(0xecd5a3);
  Screen::SetSize(cells * options.cellPixels);
  WritePng(OffscreenView().Capture(), options.output);
}

}  // namespace
}  // namespace keepward

int main(int argc, char** argv) try {
  keepward::Options options;
  CLI::App app("Draws the poses of a rig side by side and saves them as a PNG file.");
  app.add_option("rig", options.rig, "A rig of content/animations")->required();
  app.add_option("controller", options.controller, "The controller that moves it")->required();
  app.add_option("-k,--skins", options.skins, "Skins to merge")->delimiter(',');
  app.add_option("-t,--states", options.states, "The rows; all states by default")->delimiter(',');
  app.add_option("-m,--moments", options.moments, "The columns, from 0 to 1")->delimiter(',');
  app.add_option("-c,--cell", options.cellPixels, "Pixels a pose")->check(CLI::PositiveNumber);
  app.add_option("-o,--output", options.output, "The file to write");
  // Returns from main by itself on a parse error or --help, before any world is made.
  CLI11_PARSE(app, argc, argv);
  keepward::DrawSheet(std::move(options));
  return 0;
} catch (const std::exception& failure) {
  fmt::print(stderr, "keepward-poses: {}\n", failure.what());
  return 1;
}
