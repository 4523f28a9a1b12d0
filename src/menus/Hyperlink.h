#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace keepward {

/// Opens an address in the player's browser when its button is clicked: by default the player
/// feedback form, whose address is the preference "FeedbackFormUrl". A button without an address
/// to open would do nothing, so it hides itself.
class Hyperlink final : public Component {
 public:
  static constexpr const char* kFeedbackFormKey = "FeedbackFormUrl";

  /// Bound to the button's click in the scene.
  void OpenLink();
  const std::string& GetLink() const { return link; }

 private:
  void Awake() override;

  /// Empty takes the feedback form's address.
  std::string link;

  DESIGNER_FIELDS(Hyperlink, link)
};

}  // namespace keepward
