// A library with thread-local storage of its own, as the graphics driver has, for
// ThreadStorageAtAPageStart.cpp to load at run time.

#include <cstdlib>

namespace {

struct Storage {
  void* held;
  char bytes[40];
};
thread_local Storage storage;

}  // namespace

extern "C" std::size_t StorageSize() { return sizeof(Storage); }

// Keeps an allocation that only this thread's storage points to.
extern "C" void* Fill() {
  storage.held = std::malloc(100);
  storage.bytes[0] = 1;
  return &storage;
}
