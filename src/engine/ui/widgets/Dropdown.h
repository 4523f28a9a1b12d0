#pragma once

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/PopupBackdrop.h"
#include "engine/ui/widgets/ScrollView.h"

namespace keepward {

/// Shows one of several texts, and opens a list to choose another from.
class Dropdown final : public Selectable,
                       public IPointerClickHandler,
                       public ISubmitHandler,
                       public ICancelHandler {
 public:
  const std::vector<std::string>& Options() const { return options; }
  /// Notifies nobody. The value is kept as far as the new options reach, and an open list closes.
  void SetOptions(std::vector<std::string> texts);

  /// The index of the chosen option; 0 when there are none.
  int Value() const { return value; }
  /// The index is clamped.
  void SetValue(int index);
  /// Raised only when the value changed, whether by the player or by `SetValue`.
  Event<int> OnValueChanged;

  bool IsExpanded() const { return list->GetObject()->IsActiveSelf(); }
  /// The rows of the open list, one for each option.
  const std::vector<Ref<Button>>& Rows() const { return rows; }
  /// Opens the list with the chosen row selected.
  void Expand();
  void Collapse();

  void OnPointerClick(const PointerEvent& event) override;
  void OnSubmit() override;
  void OnCancel() override;
  void OnMove(MoveDirection direction) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void CheckContent() const override;

 private:
  int Clamped(int index) const;
  void ShowValue();
  void BuildRows();
  void PlaceList();
  void FollowSelection(Ref<SceneObject> selected);
  void Choose(int index);
  /// Closes the list and takes the selection back from it.
  void Leave();

  std::vector<std::string> options;
  int value = 0;
  Ref<Text> caption;
  /// Inactive until it opens, like the backdrop.
  Ref<ScrollView> list;
  Ref<PopupBackdrop> backdrop;
  /// Inactive, in the list's content. It has a `Text` under it, and a child "Check" for the chosen.
  Ref<Button> rowTemplate;
  float maxListHeight = 408;

  std::vector<Ref<Button>> rows;

  DESIGNER_FIELDS(Dropdown, options, value, caption, list, backdrop, rowTemplate, maxListHeight)
};

}  // namespace keepward
