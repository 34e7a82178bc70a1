// brightvault: the game in a window, headless on a console script, or one of its tools.
#include <malloc.h>

#include "app/launch/launch.h"

int main(int argc, char** argv) {
  // Big blocks (the art's drawing surfaces, freed once the atlases are packed) go straight back
  // to the system instead of staying in the heap: about 25 MB less resident in the window.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  return bv::app::launch(argc, argv);
}
