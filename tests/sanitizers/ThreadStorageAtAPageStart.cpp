// The leak check at exit must neither crash nor report a leak when a library loaded at run time
// gets its thread-local storage sixteen bytes into a page, nor miss an allocation that only that
// storage holds. Run with the library's path; a clean exit is the pass, and 3 says that the
// storage did not land where it was meant to.

#include <dlfcn.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Kept reachable, so that only what the library holds is at stake.
std::array<void*, 100000> walked;

}  // namespace

int main(int argc, char** argv) {
  void* library = argc > 1 ? dlopen(argv[1], RTLD_NOW) : nullptr;
  if (!library) {
    std::fprintf(stderr, "cannot load the library: %s\n", dlerror());
    return 2;
  }
  const auto storageSize = reinterpret_cast<std::size_t (*)()>(dlsym(library, "StorageSize"));
  const auto fill = reinterpret_cast<void* (*)()>(dlsym(library, "Fill"));

  // Allocations of one size come one after another, a step apart: walk on until the next one,
  // which the storage will get, starts sixteen bytes into a page.
  const std::size_t size = storageSize();
  std::size_t count = 0;
  walked[count++] = std::malloc(size);
  walked[count++] = std::malloc(size);
  const auto address = [](void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); };
  const std::uintptr_t step = address(walked[1]) - address(walked[0]);
  while (count < walked.size() && (address(walked[count - 1]) + step) % 4096 != 16) {
    walked[count++] = std::malloc(size);
  }
  const std::uintptr_t into = address(fill()) % 4096;
  std::printf("the storage starts %ju bytes into its page\n", static_cast<std::uintmax_t>(into));
  return into == 16 ? 0 : 3;
}
