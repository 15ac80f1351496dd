// Placeholder until the font generator lands.
#include "tools/generators.h"

namespace vornbuild {
void BuildFonts(const BuildContext&) {}
}  // namespace vornbuild
