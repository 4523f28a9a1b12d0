/*
 * Turns an authored template into a reusable tooltip. Initialize records the authored texts,
 * sprites and section states, and must run before Fill, which writes each text from its recorded
 * pattern. Fill comes before Show, so that the source places a window that already has its new
 * size. Show then restarts the fade.
 */
#include "engine/ui/tooltips/TooltipWindow.h"

#include "engine/platform/Failure.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"

namespace keepward {
namespace {

void LimitWidth(SceneObject& text, const TooltipContent& content) {
  Ref<LayoutElement> limits = text.GetComponent<LayoutElement>();
  if (!limits) limits = text.AddComponent<LayoutElement>();
  limits->SetMinWidth(content.minTextWidth);
  // A minimum above the maximum wins: 250 and 200 give 250 for both.
  limits->SetMaxWidth(std::max(content.minTextWidth, content.maxTextWidth));
}

}  // namespace

void TooltipWindow::Initialize(std::string textDelimiter) {
  // On a repeated call this brings the patterns back before they are read again; on the first
  // there is nothing to restore.
  ResetFields();
  delimiter = std::move(textDelimiter);
  authoredTexts.clear();
  authoredPictures.clear();
  authoredSections.clear();
  // Inactive texts count too, since a section may be authored as hidden.
  for (const Ref<Text>& text : GetComponentsInChildren<Text>(Inactive::Include)) {
    const std::string& pattern = text->GetText();
    // Substituting without values strips each complete placeholder, so a changed result means that
    // the text holds one. A lone delimiter, as in "50% off", changes nothing.
    if (Substitute(pattern, {}) != pattern) authoredTexts.push_back({text, pattern});
  }
  for (const auto& [name, image] : pictures)
    authoredPictures.push_back({image, image->GetSprite()});
  for (const auto& [name, part] : sections)
    authoredSections.push_back({part, part->IsActiveSelf()});
}

void TooltipWindow::Prepare() {
  Hide();
  if (const Ref<SceneObject> parent = Owner().Parent())
    Owner().SetSiblingIndex(parent->ChildCount());
}

// Fill leaves alone the pictures and sections that its content does not name, so without this they
// would keep what the last tip gave them.
void TooltipWindow::ResetFields() {
  for (const auto& [text, pattern] : authoredTexts) text->SetText(pattern);
  for (const auto& [image, sprite] : authoredPictures) image->SetSprite(sprite);
  for (const auto& [section, on] : authoredSections) section->SetActive(on);
}

void TooltipWindow::Fill(const TooltipContent& content) {
  for (const auto& [text, pattern] : authoredTexts) {
    text->SetText(Substitute(pattern, content.texts));
    // A text that is itself a section is left to the section's own switch.
    if (!IsSection(text->GetObject())) text->GetObject()->SetActive(!text->GetText().empty());
    LimitWidth(*text->GetObject(), content);
  }
  for (const TooltipPicture& picture : content.pictures) {
    const auto found = pictures.find(picture.name);
    const Sprite& sprite = picture.replacement ? picture.replacement : picture.placeholder;
    // With neither sprite set, the image keeps the one it has.
    if (found != pictures.end() && sprite) found->second->SetSprite(sprite);
  }
  for (const auto& [name, image] : pictures)
    image->GetObject()->SetActive(bool(image->GetSprite()));
  // Sections come last, so their switch overrules the hiding of empty pictures above.
  for (const TooltipSection& section : content.sections) {
    const auto found = sections.find(section.name);
    if (found != sections.end()) found->second->SetActive(section.isOn);
  }
  if (background) background->SetTint(content.backgroundTint);
  Layout::RebuildNow(GetRect());
}

void TooltipWindow::Show(Ref<ITooltipSource> forSource) {
  source = forSource;
  Owner().SetActive(true);
  Owner().SetLocalRotation(0);
  // The local rotation of 0 follows the container; this one then sets it upright in the world.
  if (neverRotate) Owner().SetRotation(0);
  GetComponent<CanvasGroup>()->SetBlocksRaycasts(isBlocking);
  source->PlaceTooltip();
  // An earlier fade still running would write the same alpha as the new one.
  StopAllRoutines();
  StartRoutine(FadeIn());
}

void TooltipWindow::CheckContent() const {
  if (!GetComponent<CanvasGroup>()) throw Failure("a TooltipWindow needs a CanvasGroup to fade");
}

bool TooltipWindow::IsSection(const Ref<SceneObject>& object) const {
  return std::ranges::any_of(sections, [&](const auto& entry) { return entry.second == object; });
}

/// One pass over the pattern, so that a delimiter inside a value ("+10%") means nothing.
std::string TooltipWindow::Substitute(std::string_view pattern,
                                      const std::vector<TooltipText>& values) const {
  std::string result;
  while (true) {
    // With "Hi %name%!" and the value "Bo" for name, open is 3 and close is 8; the result becomes
    // "Hi Bo" and "!" remains for the next round.
    const size_t open = pattern.find(delimiter);
    if (open == std::string_view::npos) break;
    const size_t nameStart = open + delimiter.size();
    const size_t close = pattern.find(delimiter, nameStart);
    // A delimiter without a partner stays in the text as it is.
    if (close == std::string_view::npos) break;

    const std::string_view name = pattern.substr(nameStart, close - nameStart);
    const std::string_view placeholder = pattern.substr(open, close + delimiter.size() - open);
    const auto found = std::ranges::find_if(values, [&](const TooltipText& text) {
      // A text's own placeholder is compared with the delimiters included. The first match wins,
      // and a name without a match leaves nothing behind.
      return text.placeholder.empty() ? text.name == name : text.placeholder == placeholder;
    });
    result += pattern.substr(0, open);
    if (found != values.end()) result += found->value;
    pattern.remove_prefix(open + placeholder.size());
  }
  return result += pattern;
}

Routine TooltipWindow::FadeIn() {
  const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
  // With 0.12 seconds and frames of 0.05 the alpha goes 0, 0.42, 0.83 and then 1. A duration of 0
  // skips the loop and its division.
  for (float elapsed = 0; elapsed < fadeSeconds; elapsed += Time::RealDelta()) {
    group->SetAlpha(elapsed / fadeSeconds);
    co_await NextFrame();
  }
  group->SetAlpha(1);
}

}  // namespace keepward
