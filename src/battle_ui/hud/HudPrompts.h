#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace keepward {

class Text;

/// Writes a key prompt, and hides the little key cap that holds it while there is no key to show,
/// and on a touch screen.
void ShowKeyPrompt(const Ref<Text>& prompt, std::string key);
/// The descendant of that name at any depth, or nothing.
Ref<SceneObject> FindDescendant(const Ref<SceneObject>& root, std::string_view name);

}  // namespace keepward
