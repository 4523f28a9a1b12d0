#pragma once

#include "engine/content/LocalizedString.h"
#include "engine/scene/Component.h"

namespace keepward {

class Image;
class Text;

/// Fills the image on its object as the loader advances.
class LoadingProgressBar final : public Component {
 protected:
  void Awake() override;
  void Update() override;

 private:
  Ref<Image> image;
};

/// Shows one of its tips, chosen at random, while a scene loads.
class LoadingScreenRandomTips final : public Component {
 protected:
  void Start() override;
  void CheckContent() const override;

 private:
  std::vector<LocalizedString> tips;
  Ref<Text> tipText;

  DESIGNER_FIELDS(LoadingScreenRandomTips, tips, tipText)
};

}  // namespace keepward
