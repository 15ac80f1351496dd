#include "frame/map_effect.h"

std::array<int32_t, kMapEffectCount + 1> EffectAniNo{};

int32_t AddMapEffect(int32_t, int32_t, int32_t, uint8_t) { return 0; }
int32_t AddEffectAniFlagged(int32_t, int32_t, int32_t) { return 0; }
int32_t AddEffectAniPlain(int32_t, int32_t, int32_t) { return 0; }
