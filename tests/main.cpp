#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // The software renderer starts a thread for each core, and on a machine with many of them the
  // leak check's tracer can fail to stop them all at the exit; a few threads draw just as well.
  setenv("LP_NUM_THREADS", "4", 0);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
