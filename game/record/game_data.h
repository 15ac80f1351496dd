#pragma once
// The game record: the whole state of a running game, and byte for byte the
// save image and the target of the board data files. Rules and screens read
// and write its fields directly.
//
// Every field sits at its natural alignment and every gap is an explicit
// Unused member, so the layout is gap-free without a packing pragma; that
// keeps references and pointers to fields legal (std::sort over Cards, say).
// The static_asserts below pin the layout.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "the record is stored little-endian");

constexpr int kSeatCount = 4;
constexpr int kMaxLands = 200;
constexpr int kStockSlots = 20;
constexpr int kTradedStocks = 12;  // the companies shown and held; slots 12..19 only move
constexpr int kCardSlots = 12;
constexpr int kRoleCount = 8;
constexpr int kHistorySize = 272;

// Kind of square, in T_LandData::LandType; any other value is a square
// without action.
enum T_LandType : int32_t {
    ltGoldLot = 3,  // golden-area plot: one commercial building
    ltLot = 4,      // ordinary plot: up to three floors
    ltChance = 5,
    ltDestiny = 6,
    ltBank = 7,
    ltCardShop = 8,
    ltStockMarket = 9,
    ltCasinoBeginner = 10,
    ltCasinoFirst = 11,
    ltCasinoDark = 12,
};

// The building on a golden-area plot, in T_LandData::Level (0: none).
enum T_BuildingKind : int32_t {
    bkOffice = 1,
    bkHotel = 2,
    bkDeptStore = 3,
    bkMall = 4,
};

// Item cards in T_PlayerData::Cards (0: empty slot).
enum T_CardKind : int32_t {
    ckLimitUp = 1,
    ckLimitDown = 2,
    ckDice = 3,
    ckHibernate = 4,
    ckEqualWealth = 5,
    ckStay = 6,
    ckFrameUp = 7,
    ckBuyLand = 8,
    ckCasinoWhite = 9,
    ckCasinoGreen = 10,
    ckCasinoBlack = 11,
    ckCasinoRed = 12,
};

// Texts are Big5, ended by a NUL inside the field and padded with NULs.

struct T_StockHolding {
    char StockName[78];  // company shown for this holding
    uint8_t Unused78[4];
    int16_t AvgCost;  // hundredths per share; 0 without shares
    int32_t Shares;
};

struct T_PlayerData {
    int16_t Role;  // character 0..7
    uint8_t Unused2[2];
    int32_t LanMan;    // the engine's figure number; meaningless in a later run
    uint8_t Computer;  // 0 a person plays the seat, 1 the computer
    uint8_t Unused9[3];
    char Name[20];
    int32_t Cash;
    int32_t Deposit;  // share trades are paid from it
    int32_t LandsOwned;
    int32_t StockValue;  // shares x price / 100, as last computed
    T_StockHolding Holdings[kStockSlots];  // 0..11 the traded companies, 12..19 stay zero
    uint8_t CardCount;                     // 0..12
    uint8_t Unused1809[3];
    int32_t Cards[kCardSlots];  // T_CardKind, 0 = empty
};

// Also the record of the path file.
struct T_LandData {
    char LandName[20];
    int32_t TargetX;   // map pixel where a figure stands on the land
    int32_t TargetY;
    int32_t GroundNo;  // board index of the land's building sprite
    int32_t LandType;  // T_LandType
    int32_t Area;      // area chain; only the low 16 bits count, signed
    int32_t Level;     // ltLot: floors 0..3; ltGoldLot: 0 or T_BuildingKind
    int32_t Owner;     // seat 1..4, 0 = none
    int32_t Price;
    uint8_t Unused52[4];
    int32_t BuildCost;  // one floor or one building
    int32_t Toll[5];    // [0] empty plot, [1]..[3] floors, [4] shopping mall
};

// Also the record of the stock file.
struct T_StockData {
    char StockName[80];  // never shown
    int32_t StartPrice;  // hundredths
    int32_t MaxPrice;
    int32_t MinPrice;
    uint8_t Unused92[8];
    uint16_t Volatility;  // largest random daily move in thousandths, at least 1
    uint8_t Unused102[2];
};

struct T_StockState {
    float Price;   // hundredths
    float Change;  // last daily change as a fraction of the price
    uint16_t Period;  // swing length in days: 20, 40, 60, 80 or 100
    int16_t Trend;    // +1 or -1
    int16_t DayCounter;
    uint8_t Unused14[2];
};

struct T_PlayerMove {
    uint8_t Unused0[2];
    int16_t Steps;  // still to walk, 0..12
    int16_t Tile;   // land the figure stands on or walks to
    uint8_t Unused6[2];
};

struct T_PlayerStatus {
    int16_t SleepTurns;
    int16_t Blocked1;  // tested by the dice and arrival rules, never set
    int16_t Blocked2;
    int16_t CardDecided;  // the computer's card decision of this turn is made
    int16_t Bankrupt;     // non-zero: out of the game
    int16_t Asleep;
    int16_t HalfPriceDays;
    int16_t ExtraFloorDays;
    int16_t DoubleTollDays;
    int16_t OwnerAsleepDays;
    int16_t TollFreeDays;
    uint8_t Unused22[2];
    int32_t LastBonusDay;
    int16_t ComputerSeat;  // the seat was the computer's at set-up
    int16_t SkipArrival;
    int16_t StayCard;
    uint8_t Unused34[2];
};

struct T_GameData {
    uint16_t Year;  // 0 marks an empty save slot
    uint8_t Month;
    uint8_t Day;
    uint32_t DayCount;  // game day, 1 at a new game
    uint32_t LastDay;
    uint32_t TurnCount;
    uint8_t StockBoomDays;
    uint8_t StockCrashDays;
    int16_t StockMarketClosed;
    int16_t BankClosed;
    uint8_t SoundOn;  // 0 off, 255 on
    uint8_t Unused23;
    uint32_t LastInterestDay;
    float PriceIndex;
    uint32_t DayLimit;  // 0 = none, else 100..1200
    uint8_t Unused36[4];
    uint8_t MapNo;        // board 1 or 2
    uint8_t PlayerCount;  // 2..4
    uint8_t CurPlayerNo;  // seat 1..PlayerCount
    // 1 from the moment the current seat's turn is played out (its arrival
    // has acted, its sleep has taken the turn, it went bankrupt on the way)
    // until the end-of-turn pause hands the turn on; else 0. A game saved in
    // between ends that turn on loading instead of playing it again.
    uint8_t TurnSettled;
    uint8_t NextPlayerNo;
    uint8_t Unused45[3];
    T_PlayerData Players[kSeatCount];  // index seat - 1
    uint8_t Unused7488[4];
    int32_t LandCount;  // 1..200
    T_LandData Lands[kMaxLands];  // path order; land 0 is the start square
    T_StockData Stocks[kStockSlots];
    float MarketHistory[kHistorySize];  // mean daily change of the traded stocks, per cent
    int16_t HistoryCount;
    uint8_t Unused26666[2];
    float TodayChange;
    T_StockState StockStates[kStockSlots];
    T_PlayerMove Moves[kSeatCount];
    T_PlayerStatus Status[kSeatCount];
    int32_t Jackpot;
    uint8_t Facing[kSeatCount];  // 0 = none saved
    int16_t GameLevel;           // 0 (60000 to start) .. 4 (20000)
    uint8_t Unused27178[238];
};

// ---- layout ----

template <typename T>
constexpr bool kPlainRecord = std::is_standard_layout_v<T> && std::is_trivially_copyable_v<T>;

static_assert(kPlainRecord<T_GameData>);
static_assert(sizeof(T_GameData) == 27416);
static_assert(sizeof(T_PlayerData) == 1860);
static_assert(sizeof(T_StockHolding) == 88);
static_assert(sizeof(T_LandData) == 80);
static_assert(sizeof(T_StockData) == 104);
static_assert(sizeof(T_StockState) == 16);
static_assert(sizeof(T_PlayerMove) == 8);
static_assert(sizeof(T_PlayerStatus) == 36);

static_assert(offsetof(T_GameData, Year) == 0);
static_assert(offsetof(T_GameData, Month) == 2);
static_assert(offsetof(T_GameData, Day) == 3);
static_assert(offsetof(T_GameData, DayCount) == 4);
static_assert(offsetof(T_GameData, LastDay) == 8);
static_assert(offsetof(T_GameData, TurnCount) == 12);
static_assert(offsetof(T_GameData, StockBoomDays) == 16);
static_assert(offsetof(T_GameData, StockCrashDays) == 17);
static_assert(offsetof(T_GameData, StockMarketClosed) == 18);
static_assert(offsetof(T_GameData, BankClosed) == 20);
static_assert(offsetof(T_GameData, SoundOn) == 22);
static_assert(offsetof(T_GameData, LastInterestDay) == 24);
static_assert(offsetof(T_GameData, PriceIndex) == 28);
static_assert(offsetof(T_GameData, DayLimit) == 32);
static_assert(offsetof(T_GameData, MapNo) == 40);
static_assert(offsetof(T_GameData, PlayerCount) == 41);
static_assert(offsetof(T_GameData, CurPlayerNo) == 42);
static_assert(offsetof(T_GameData, TurnSettled) == 43);
static_assert(offsetof(T_GameData, NextPlayerNo) == 44);
static_assert(offsetof(T_GameData, Players) == 48);
static_assert(offsetof(T_GameData, LandCount) == 7492);
static_assert(offsetof(T_GameData, Lands) == 7496);
static_assert(offsetof(T_GameData, Stocks) == 23496);
static_assert(offsetof(T_GameData, MarketHistory) == 25576);
static_assert(offsetof(T_GameData, HistoryCount) == 26664);
static_assert(offsetof(T_GameData, TodayChange) == 26668);
static_assert(offsetof(T_GameData, StockStates) == 26672);
static_assert(offsetof(T_GameData, Moves) == 26992);
static_assert(offsetof(T_GameData, Status) == 27024);
static_assert(offsetof(T_GameData, Jackpot) == 27168);
static_assert(offsetof(T_GameData, Facing) == 27172);
static_assert(offsetof(T_GameData, GameLevel) == 27176);
static_assert(offsetof(T_GameData, Unused27178) == 27178);

static_assert(offsetof(T_PlayerData, Role) == 0);
static_assert(offsetof(T_PlayerData, LanMan) == 4);
static_assert(offsetof(T_PlayerData, Computer) == 8);
static_assert(offsetof(T_PlayerData, Name) == 12);
static_assert(offsetof(T_PlayerData, Cash) == 32);
static_assert(offsetof(T_PlayerData, Deposit) == 36);
static_assert(offsetof(T_PlayerData, LandsOwned) == 40);
static_assert(offsetof(T_PlayerData, StockValue) == 44);
static_assert(offsetof(T_PlayerData, Holdings) == 48);
static_assert(offsetof(T_PlayerData, CardCount) == 1808);
static_assert(offsetof(T_PlayerData, Cards) == 1812);

static_assert(offsetof(T_StockHolding, StockName) == 0);
static_assert(offsetof(T_StockHolding, AvgCost) == 82);
static_assert(offsetof(T_StockHolding, Shares) == 84);

static_assert(offsetof(T_LandData, LandName) == 0);
static_assert(offsetof(T_LandData, TargetX) == 20);
static_assert(offsetof(T_LandData, TargetY) == 24);
static_assert(offsetof(T_LandData, GroundNo) == 28);
static_assert(offsetof(T_LandData, LandType) == 32);
static_assert(offsetof(T_LandData, Area) == 36);
static_assert(offsetof(T_LandData, Level) == 40);
static_assert(offsetof(T_LandData, Owner) == 44);
static_assert(offsetof(T_LandData, Price) == 48);
static_assert(offsetof(T_LandData, BuildCost) == 56);
static_assert(offsetof(T_LandData, Toll) == 60);

static_assert(offsetof(T_StockData, StockName) == 0);
static_assert(offsetof(T_StockData, StartPrice) == 80);
static_assert(offsetof(T_StockData, MaxPrice) == 84);
static_assert(offsetof(T_StockData, MinPrice) == 88);
static_assert(offsetof(T_StockData, Volatility) == 100);

static_assert(offsetof(T_StockState, Price) == 0);
static_assert(offsetof(T_StockState, Change) == 4);
static_assert(offsetof(T_StockState, Period) == 8);
static_assert(offsetof(T_StockState, Trend) == 10);
static_assert(offsetof(T_StockState, DayCounter) == 12);

static_assert(offsetof(T_PlayerMove, Steps) == 2);
static_assert(offsetof(T_PlayerMove, Tile) == 4);

static_assert(offsetof(T_PlayerStatus, SleepTurns) == 0);
static_assert(offsetof(T_PlayerStatus, Blocked1) == 2);
static_assert(offsetof(T_PlayerStatus, Blocked2) == 4);
static_assert(offsetof(T_PlayerStatus, CardDecided) == 6);
static_assert(offsetof(T_PlayerStatus, Bankrupt) == 8);
static_assert(offsetof(T_PlayerStatus, Asleep) == 10);
static_assert(offsetof(T_PlayerStatus, HalfPriceDays) == 12);
static_assert(offsetof(T_PlayerStatus, ExtraFloorDays) == 14);
static_assert(offsetof(T_PlayerStatus, DoubleTollDays) == 16);
static_assert(offsetof(T_PlayerStatus, OwnerAsleepDays) == 18);
static_assert(offsetof(T_PlayerStatus, TollFreeDays) == 20);
static_assert(offsetof(T_PlayerStatus, LastBonusDay) == 24);
static_assert(offsetof(T_PlayerStatus, ComputerSeat) == 28);
static_assert(offsetof(T_PlayerStatus, SkipArrival) == 30);
static_assert(offsetof(T_PlayerStatus, StayCard) == 32);

// ---- save image ----

// A save slot holds the record's bytes exactly as they lie in memory.
using GameDataImage = std::array<uint8_t, sizeof(T_GameData)>;

inline GameDataImage SaveImageOf(const T_GameData& record) { return std::bit_cast<GameDataImage>(record); }
inline T_GameData RecordFromImage(const GameDataImage& image) { return std::bit_cast<T_GameData>(image); }
