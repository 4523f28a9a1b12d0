#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"

namespace keepward {

enum class ActionType {
  Button,       ///< Performed when the first of its controls is pressed.
  Value,        ///< Follows its most pushed control and is performed whenever that changes.
  PassThrough,  ///< Performed for every change of every control, releases too.
};
BOOST_DESCRIBE_ENUM(ActionType, Button, Value, PassThrough)

enum class ControlKind { Button, Vector2, Vector3, Quaternion };
BOOST_DESCRIBE_ENUM(ControlKind, Button, Vector2, Vector3, Quaternion)

enum class CompositePart { None, Up, Down, Left, Right };
BOOST_DESCRIBE_ENUM(CompositePart, None, Up, Down, Left, Right)

/// One entry in an action's list of bindings: a control, a composite, or a part of the composite
/// before it. A composite turns its parts, which are buttons, into a direction of length 1.
struct ActionBinding {
  /// What stored overrides know it by; "Map/Action/index" unless content gives one.
  std::string id;
  std::string path;
  /// "Dpad" or "2DVector", which mean the same.
  std::string composite;
  std::string name;
  CompositePart part = CompositePart::None;
  /// The control schemes it belongs to, joined by ";".
  std::string groups;
  std::string interactions;
  /// The player's choice in place of `path`; empty if there is none.
  std::string overridePath;

  bool IsComposite() const { return !composite.empty(); }
  bool IsPart() const { return part != CompositePart::None; }
  const std::string& EffectivePath() const { return overridePath.empty() ? path : overridePath; }
  /// A binding without a group is in all of them.
  bool IsInGroup(std::string_view group) const;

  DESIGNER_FIELDS(ActionBinding, id, path, composite, name, part, groups, interactions)
};

/// An action as content describes it, in an action sheet or in a field of a component.
struct ActionDesign {
  std::string name;
  /// "Map/Action" unless content gives one.
  std::string id;
  ActionType type = ActionType::Button;
  ControlKind control = ControlKind::Button;
  /// Whether a control already held when the action is enabled counts. It always does for a Value.
  bool checksInitialState = false;
  std::vector<ActionBinding> bindings;

  /// What is wrong with it, one sentence each.
  std::vector<std::string> Problems() const;

  DESIGNER_FIELDS(ActionDesign, name, id, type, control, checksInitialState, bindings)
};

/// Actions that are switched on and off together.
struct ActionMapDesign {
  std::string name;
  std::vector<ActionDesign> actions;

  DESIGNER_FIELDS(ActionMapDesign, name, actions)
};

/// A way to play: the devices it needs and the group of the bindings it uses.
struct ControlScheme {
  std::string name;
  std::string bindingGroup;
  std::vector<std::string> devices;

  DESIGNER_FIELDS(ControlScheme, name, bindingGroup, devices)
};

}  // namespace keepward
