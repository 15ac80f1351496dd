// Placeholder until the figures land.
#include "tools/generators.h"

namespace vornbuild {
void BuildFigures(const BuildContext&) {}
}  // namespace vornbuild
