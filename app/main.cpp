// brightvault: the game in a window, headless on a console script, or one of its tools.
#include "app/launch/launch.h"

int main(int argc, char** argv) {
  return bv::app::launch(argc, argv);
}
