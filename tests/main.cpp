#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // The software renderer starts threads of its own, and the leak check's tracer can fail to stop
  // them at the exit; drawing on the calling thread is as quick for the tests' small frames.
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("GALLIUM_THREAD", "0", 0);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
