// The globals built before main, in their order: the drawing object (which
// loads the digits), the expanded-memory object (which ends the program when
// no manager answers), then the statically loaded sprite tables.
#include "engine/graphics.h"
#include "engine/startup.h"
#include "engine/stage.h"

PACKEDMODE GR;
EMSLIBRARY EMM;

namespace {

struct StaticTables {
  StaticTables() { LoadStaticTables(); }
} tables;

}  // namespace
