#pragma once

#include <string>

namespace keepward {

/// A saved part of an entity. Its owner calls it with an id such as "hero" or "enemy3", with which
/// all its keys begin.
class ISaveableId {
 public:
  virtual ~ISaveableId() = default;

  virtual void SaveState(const std::string& id) = 0;
  virtual void LoadState(const std::string& id) = 0;
};

}  // namespace keepward
