#pragma once

namespace keepward {

/// An OpenGL ES context that needs neither a window nor a display, for tests and tools. It is
/// current for as long as it lives. Throws if the machine has no driver for one.
class OffscreenContext {
 public:
  OffscreenContext();
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

 private:
  void* display = nullptr;
  void* context = nullptr;
};

}  // namespace keepward
