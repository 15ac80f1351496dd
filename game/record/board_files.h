#pragma once
// The board data files a new game starts from: the lands of each map and the
// stock table. Their records have the record's own layouts and go into it
// verbatim.

#include <cstdint>
#include <string>

#include "game/record/game_data.h"

// "data\dat\path01.dat" for map 1 and so on.
std::string PathFileName(int mapNo);
constexpr const char* kStockFileName = R"(data\dat\stock.dat)";

// Reads the lands of board `mapNo`: an i32 count, then that many 80-byte
// land records. Sets LandCount and Lands[0..]; a board of more than 200
// lands keeps its first 200. Throws platform::InOutError, leaving the record
// untouched, when the file is missing or short, holds no land or a land out
// of range.
void ReadPathFile(int mapNo, T_GameData& record);

// Reads the stock table: an i32 count, then that many 104-byte stock records
// into Stocks[0..19]; records past the twentieth are ignored. Throws
// platform::InOutError, leaving the record untouched, when the file is
// missing or short, or gives fewer than 20 stocks or one without volatility:
// the daily price step moves all twenty.
void ReadStockFile(T_GameData& record);
