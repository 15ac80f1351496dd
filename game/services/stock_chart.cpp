#include <algorithm>
#include <cmath>
#include <cstdint>

#include "frame/global_data.h"
#include "game/record/game_state.h"
#include "game/vorn_main.h"

namespace {

constexpr int32_t kChartLeft = 496;
constexpr int32_t kChartZeroRow = 492;
constexpr int32_t kChartReach = 75;  // per cent above and below the zero row

int32_t ChartLevel(float percent) {
    return std::clamp(static_cast<int32_t>(std::trunc(percent)), -kChartReach, kChartReach);
}

}  // namespace

// The market index: the running sum of the daily mean changes, one column per
// day, red where the day rose and green where it fell.
void T_VornMain::DrawStockChart() {
    uint16_t* const buffer = GData.BackBuffer;
    const int32_t width = GData.ScreenW;
    if (buffer == nullptr || width <= 0) {
        return;
    }
    const int32_t days = std::min<int32_t>(GameData.HistoryCount, kHistorySize);
    if (days <= 0 || kChartLeft + days > width || kChartZeroRow + kChartReach >= GData.ScreenH) {
        return;
    }
    const uint16_t red = MakeColor16(255, 0, 0);
    const uint16_t green = MakeColor16(0, 255, 0);
    const uint16_t white = MakeColor16(255, 255, 255);
    const auto plot = [&](int32_t column, int32_t level, uint16_t colour) {
        buffer[(kChartZeroRow - level) * width + column] = colour;
    };
    float prev = 0;
    for (int32_t x = 0; x < days; ++x) {
        const float sum = prev + GameData.MarketHistory[x];
        const int32_t y0 = ChartLevel(prev);
        const int32_t y1 = ChartLevel(sum);
        const int32_t column = kChartLeft + x;
        if (sum > prev) {
            for (int32_t y = y0; y <= y1; ++y) {
                plot(column, y, red);
            }
        } else if (sum < prev) {
            for (int32_t y = y0; y >= y1; --y) {
                plot(column, y, green);
            }
        } else {
            plot(column, y0, white);
        }
        prev = sum;
    }
}
