#pragma once

#include <map>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/tooltips/ITooltipSource.h"
#include "engine/ui/tooltips/TooltipContent.h"

namespace keepward {

/// The window of one tooltip style. It belongs to whoever it was last shown for.
class TooltipWindow final : public UiComponent {
 public:
  /// Finds the texts that hold a placeholder, and notes how every field was authored.
  void Initialize(std::string textDelimiter);
  /// Readies it for new content: out of sight, and in front of the other windows.
  void Prepare();
  /// Puts every text, picture and section back as it was authored.
  void ResetFields();
  /// Writes the content and fits the window to it. A text or picture left empty takes no room.
  void Fill(const TooltipContent& content);
  /// Has the source place it, then fades in on real time.
  void Show(Ref<ITooltipSource> forSource);
  void Hide() { Owner().SetActive(false); }

  bool IsShown() const { return Owner().IsActiveSelf(); }
  /// Whom it was last shown for.
  Ref<ITooltipSource> Source() const { return source; }
  Ref<Image> Background() const { return background; }

  /// For its sources to go by: it outlasts the pointer's leaving.
  bool staysOpen = false;
  /// It stays upright however its container is turned.
  bool neverRotate = false;
  /// It keeps the pointer from what lies under it.
  bool isBlocking = false;

 protected:
  void CheckContent() const override;

 private:
  /// A field of the window's parts as its template set it, to come back to between tips.
  template <class T, class Value>
  struct Authored {
    Ref<T> field;
    Value value;
  };

  bool IsSection(const Ref<SceneObject>& object) const;
  std::string Substitute(std::string_view pattern, const std::vector<TooltipText>& values) const;
  Routine FadeIn();

  Ref<Image> background;
  std::map<std::string, Ref<Image>> pictures;
  std::map<std::string, Ref<SceneObject>> sections;
  float fadeSeconds = 0.12f;

  std::string delimiter;
  std::vector<Authored<Text, std::string>> authoredTexts;
  std::vector<Authored<Image, Sprite>> authoredPictures;
  std::vector<Authored<SceneObject, bool>> authoredSections;
  Ref<ITooltipSource> source;

  DESIGNER_FIELDS(TooltipWindow, background, pictures, sections, fadeSeconds)
};

}  // namespace keepward
