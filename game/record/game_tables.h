#pragma once
// The constant tables several rules and screens share. Texts are Big5 (a
// backslash followed by n breaks the line when drawn); they are converted
// from the readable sources once, on first use.

#include <array>
#include <cstdint>
#include <string>

#include "game/record/game_data.h"

constexpr int kChanceDestinyCards = 20;
constexpr int kSaveSlots = 3;
constexpr int kSoundCount = 55;

// A character's name as the record stores it: Big5, NUL-padded.
using RoleName = std::array<char, 20>;

// Index = role.
const std::array<RoleName, kRoleCount>& RoleNames();
// Index = card kind - 1.
const std::array<std::string, kCardSlots>& CardHelpText();
// Index = card 1..20 (entry 0 is empty): 1..10 chance, 11..20 destiny. Cards
// 8 and 17 hold a %d for the amount; in the others a % is plain text.
const std::array<std::string, kChanceDestinyCards + 1>& ChanceDestinyText();
// Index = slot 1..3 (entry 0 is empty). The names keep their doubled
// backslash, which the file system reads as one.
const std::array<std::string, kSaveSlots + 1>& SaveSlotFile();
// Index = sound 1..55 (entry 0 is empty): "data\sound\0001.wav" and so on.
const std::array<std::string, kSoundCount + 1>& SoundFile();

// Count-down of every timed message box, in periods of tick flag 8.
constexpr int32_t MsgBoxTime = 48;
// Count-down of the dark casino's result box.
constexpr int32_t MsgBoxTimeLong = 96;
// The last word of every figure descriptor the board hands to the engine.
constexpr uint16_t FigureSetting = 180;
